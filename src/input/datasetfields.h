#pragma once
// A stored data set: the twenty value columns of Tab_Dannye and the input field each one fills.
// Loading and saving walk this one table, in this order.

#include <QStringView>

#include <array>

#include "tabinput.h"

struct DataSetField {
    QStringView column;                  // column of Tab_Dannye
    TbsSkinNumericEdit* TabVvod::*field; // the input field on the tab "Ввод данных"
};

inline constexpr std::array<DataSetField, 20> kDataSetFields{{
    {u"n_eng", &TabVvod::NE_nMax},
    {u"W", &TabVvod::NE_W},
    {u"M1_eng", &TabVvod::NE_M1},
    {u"MU", &TabVvod::NE_MU},
    {u"L", &TabVvod::NE_L},
    {u"a", &TabVvod::NE_a},
    {u"b", &TabVvod::NE_b},
    {u"e", &TabVvod::NE_e},
    {u"f", &TabVvod::NE_f},
    {u"Aaxv", &TabVvod::NE_AltsA_Вар1},
    {u"Agev", &TabVvod::NE_AltsG_Вар1},
    {u"Aaxg", &TabVvod::NE_AltoA_Вар1},
    {u"Ageg", &TabVvod::NE_AltoG_Вар1},
    {u"Lbag", &TabVvod::NE_Ltopmax_Вар1},
    {u"Lbgeg", &TabVvod::NE_Ltopmin_Вар1},
    {u"Lsвар1", &TabVvod::NE_Ls_Вар1},
    {u"Lsвар2", &TabVvod::NE_Ls_Вар2},
    {u"Betv", &TabVvod::NE_Betv_Вар2},
    {u"Betta1", &TabVvod::NE_Betta1_Вар1},
    {u"Betta2", &TabVvod::NE_Betta2_Вар1},
}};
