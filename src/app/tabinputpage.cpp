/*
 * Titles the input page, translated under the context "TFormGlavn".
 */
#include "tabinputpage.h"

#include <QCoreApplication>

QString InputPage::title() const
{
    return QCoreApplication::translate("TFormGlavn", "Ввод данных");
}
