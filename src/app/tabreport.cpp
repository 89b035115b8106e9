#include "tabreport.h"

TabReport::TabReport(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Отчёт"));
}
