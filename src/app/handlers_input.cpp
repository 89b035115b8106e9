// The tab "Ввод данных": the measurement scheme, and loading and saving stored data sets.
#include <QCoreApplication>

#include "UnitGlavn.h"
#include "dataaccess.h"
#include "storedsets.h"
#include "tabangles.h"
#include "tabinput.h"
#include "widgets.h"

void TFormGlavn::wireInputHandlers()
{
    connect(m_tabs.input, &TabVvod::schemeClicked, this, [this] { ВыборВарРасчClick(); });
    // Joint 1's angle turns the 3D yoke whenever its text changes (typed, loaded or calculated).
    connect(m_tabs.input, &TabVvod::beta1Changed, this, [this] { NE_Betta1_Вар1Change(); });
    connect(m_tabs.input, &TabVvod::dataSetChanged, this, [this] { ComboBox_ДанныеChange(); });
    connect(m_tabs.input, &TabVvod::saveRequested, this, [this] { СохрВбазуИсхДанныеClick(); });
}

void TFormGlavn::ВыборВарРасчClick()
{
    const int index = m_tabs.input->scheme();
    if (index != 0 && index != 1)
        return;
    const bool measured = index == 1;
    // Which measures are entered depends on the scheme; a hidden field keeps its value.
    m_tabs.input->showSchemeFields(measured);
    // When the scheme's picture cannot be read the error is shown; the picture and the component
    // labels stay as they were.
    QString error;
    if (!m_tabs.input->loadSchemePicture(
            filePath(measured ? QStringLiteral("\\Data\\Схема замеров полная.jpg")
                              : QStringLiteral("\\Data\\Схема замеров частичная.jpg")),
            &error, measured ? QStringLiteral("scheme_full") : QStringLiteral("scheme_partial"))) {
        Message_Glav().show(error, MessageService::Type::Error);
        return;
    }
    // The component and resultant angles of scheme 1 mean nothing in scheme 0.
    m_tabs.angles->showSchemeOneAngles(measured);
}

void TFormGlavn::ComboBox_ДанныеChange()
{
    m_sets->load();
}

void TFormGlavn::СохрВбазуИсхДанныеClick()
{
    const QString model = m_tabs.input->modelName();
    // The prompt the tab shows until a name is typed (the same text as the tab's).
    if (model == QCoreApplication::translate("TabVvod", "Ввод исход. данных......")) {
        Message_Glav().show(tr("Введите информацию об исходных данных."));
        return;
    }
    m_sets->save(model);
}
