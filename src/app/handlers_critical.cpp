// The critical-speed calculator: its own tab, independent of the database and of the other tabs.
#include <QLabel>
#include <QPushButton>

#include "UnitGlavn.h"
#include "criticalspeed.h"
#include "localefmt.h"
#include "numericedit.h"
#include "tabcritical.h"

void TFormGlavn::wireCriticalHandlers()
{
    TabCritical* tab = РасчКритЧастКард;
    connect(tab->Rash_Kritih_chastotu, &QPushButton::clicked, this, [this] { Rash_Kritih_chastotuClick(); });
    connect(tab->SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
}

void TFormGlavn::Rash_Kritih_chastotuClick()
{
    TabCritical* tab = РасчКритЧастКард;
    CriticalSpeedInput& in = session.critical.input;
    in.ne = tab->НЕ_Двиг->Value();
    in.i = tab->НЕ_i_КПП->Value();
    in.D = tab->Диам_наруж_вала->Value();
    in.d = tab->Диам_внутр_вала->Value();
    in.L = tab->Длина_на_схеме->Value();
    session.critical.result = CalcCriticalSpeed(in);
    session.critical.done = true;
    const CriticalSpeedResult& r = session.critical.result;
    if (!r.ok) {
        // An empty input: its message, and the results keep what they showed.
        Message_Glav().show(QString::fromStdString(r.error), MessageService::Type::Error);
        return;
    }
    tab->НЕ_кард_вала->setValue(r.n);
    tab->НЕ_критич_вала->setValue(r.ncr);
    tab->Резуль->setText(QStringLiteral("min-1;   Это ") + fmtGeneral(r.sharePercent, 3)
                         + QStringLiteral(" %  от  n cr."));
}

void TFormGlavn::SpeedButton4Click()
{
    TabCritical* tab = РасчКритЧастКард;
    // The share text stays: it describes the last run until the next one.
    for (TbsSkinNumericEdit* field : {tab->НЕ_Двиг, tab->НЕ_i_КПП, tab->Диам_наруж_вала, tab->Диам_внутр_вала,
                                      tab->Длина_на_схеме, tab->НЕ_кард_вала, tab->НЕ_критич_вала})
        field->setValue(0);
}
