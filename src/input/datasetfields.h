#pragma once
// A stored data set: the twenty value columns of Tab_Dannye and the input field each one fills.
// Loading and saving walk this one table, in this order.

#include <QStringView>

#include <array>

#include "dataset.h"
#include "tabinput.h"

struct DataSetField {
    QStringView column;                  // column of Tab_Dannye
    TbsSkinNumericEdit* TabVvod::*field; // the input field on the tab "Ввод данных"
    QStringView hint;                    // the quantity and its unit, shown over the column's title
};

/// The hint over the name column of Tab_Dannye.
inline constexpr QStringView kDataSetModelHint = u"Модель: название набора исходных данных";

inline constexpr std::array<DataSetField, 20> kDataSetFields{{
    {u"n_eng", &TabVvod::NE_nMax, u"Максимальная частота вращения вала, мин⁻¹"},
    {u"W", &TabVvod::NE_W, u"Средний диаметр вала, м"},
    {u"M1_eng", &TabVvod::NE_M1, u"Крутящий момент на валу, Н·м"},
    {u"MU", &TabVvod::NE_MU, u"Коэффициент трения шлицев, безразмерный"},
    {u"L", &TabVvod::NE_L, u"Расстояние между центрами шарниров, м"},
    {u"a", &TabVvod::NE_a, u"Расстояние между опорами A и B, м"},
    {u"b", &TabVvod::NE_b, u"Расстояние от опоры B до центра шарнира 1, м"},
    {u"e", &TabVvod::NE_e, u"Расстояние от центра шарнира 2 до опоры E, м"},
    {u"f", &TabVvod::NE_f, u"Расстояние между опорами E и F, м"},
    {u"Aaxv", &TabVvod::NE_AltsA_Вар1, u"Угол агрегата у конца A в вертикальной плоскости, град"},
    {u"Agev", &TabVvod::NE_AltsG_Вар1, u"Угол агрегата у конца G в вертикальной плоскости, град"},
    {u"Aaxg", &TabVvod::NE_AltoA_Вар1, u"Угол агрегата у конца A в горизонтальной плоскости, град"},
    {u"Ageg", &TabVvod::NE_AltoG_Вар1, u"Угол агрегата у конца G в горизонтальной плоскости, град"},
    {u"Lbag", &TabVvod::NE_Ltopmax_Вар1,
     u"Поперечное расстояние конца A от базовой линии (вид сверху), в единицах замера"},
    {u"Lbgeg", &TabVvod::NE_Ltopmin_Вар1,
     u"Поперечное расстояние конца G от базовой линии (вид сверху), в единицах замера"},
    {u"Lsвар1", &TabVvod::NE_Ls_Вар1, u"Длина вала между шарнирами, мм"},
    {u"Lsвар2", &TabVvod::NE_Ls_Вар2, u"Длина, на которой взяты поперечные расстояния, в единицах замера"},
    {u"Betv", &TabVvod::NE_Betv_Вар2, u"Наклон вала в вертикальной плоскости, град"},
    {u"Betta1", &TabVvod::NE_Betta1_Вар1, u"Объёмный угол шарнира 1, град"},
    {u"Betta2", &TabVvod::NE_Betta2_Вар1, u"Объёмный угол шарнира 2, град"},
}};

/// What the input fields now hold, as a data set's values (the calculations' inputs are built from it).
DataSetValues dataSetValues(const TabVvod& tab);
