#pragma once
// The tab "Ввод данных" as a page of the window: the input fields (TabVvod) among the joint's tabs.

#include "tabinput.h"
#include "windowpage.h"

class InputPage : public TabVvod, public WindowPage {
public:
    QWidget* widget() override { return this; }
    Place place() const override { return Place::Joint; }
    QString title() const override;
    QString helpSection() const override { return QStringLiteral("input"); }
};
