#pragma once
// The report's save dialog: a file dialog in save mode whose answer tests can give in its place.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

class TspSkinSaveDialog : public QObject {
    Q_OBJECT
public:
    explicit TspSkinSaveDialog(QObject* parent = nullptr) : QObject(parent) {}

    QString Title;
    QString InitialDir;
    QStringList Filters; // each both the description and the mask ("*.docx")
    int FilterIndex = 1; // 1-based, as the dialog reports the chosen filter
    QString FileName;    // the chosen file, with the filter's extension added when none was typed; its
                         // name (without the folder) is offered when the dialog opens

    /// Shows the dialog; false when the user cancels. An existing file is not asked about here.
    bool Execute(QWidget* parent);

    /// Answers in place of the dialog (tests): sets FileName and FilterIndex, returns false to cancel.
    std::function<bool(TspSkinSaveDialog&)> answer;
};
