#pragma once
// Reaching a control of a tab from outside it (the tests, the benches and the picture tool) by the
// objectName it carries, the way a user's script or an accessibility tool would find it.

#include <QChart>
#include <QChartView>
#include <QObject>
#include <QString>
#include <QtGlobal>

/// The descendant of `root` of type T named `name` (also within the charts of its chart views); a missing one
/// ends the program with a message naming it (a renamed control is a fault of the caller, never a state to go
/// on in).
template <class T> T* named(const QObject* root, const QString& name)
{
    T* found = root ? root->findChild<T*>(name) : nullptr;
    // A chart's series and axes are the chart's children, and a chart is no child of its view.
    if (!found && root) {
        for (const QChartView* view : root->findChildren<QChartView*>()) {
            if (view->chart() && (found = view->chart()->findChild<T*>(name)))
                break;
        }
    }
    if (!found)
        qFatal("No control named \"%s\" under \"%s\"", qUtf8Printable(name),
               root ? qUtf8Printable(root->objectName()) : "(none)");
    return found;
}

template <class T> T* named(const QObject* root, const char* name)
{
    return named<T>(root, QString::fromUtf8(name));
}
