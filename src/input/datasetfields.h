#pragma once
// A stored data set: the twenty value columns of Tab_Dannye and the input field each one fills.
// Loading and saving walk this one table, in this order.

#include <QCoreApplication>
#include <QStringView>

#include <array>

#include "dataset.h"

struct DataSetField {
    QStringView column; // column of Tab_Dannye
    QStringView field;  // objectName of its input field on the tab "Ввод данных"
    const char* hint;   // the quantity and its unit, shown over the column's title (translated there)
};

/// The hint over the name column of Tab_Dannye.
inline constexpr const char* kDataSetModelHint =
    QT_TRANSLATE_NOOP("DataSetFields", "Модель: название набора исходных данных");

inline constexpr std::array<DataSetField, 20> kDataSetFields{{
    {u"n_eng", u"NE_nMax", QT_TRANSLATE_NOOP("DataSetFields", "Максимальная частота вращения вала, мин⁻¹")},
    {u"W", u"NE_W", QT_TRANSLATE_NOOP("DataSetFields", "Средний диаметр вала, м")},
    {u"M1_eng", u"NE_M1", QT_TRANSLATE_NOOP("DataSetFields", "Крутящий момент на валу, Н·м")},
    {u"MU", u"NE_MU", QT_TRANSLATE_NOOP("DataSetFields", "Коэффициент трения шлицев, безразмерный")},
    {u"L", u"NE_L", QT_TRANSLATE_NOOP("DataSetFields", "Расстояние между центрами шарниров, м")},
    {u"a", u"NE_a", QT_TRANSLATE_NOOP("DataSetFields", "Расстояние между опорами A и B, м")},
    {u"b", u"NE_b", QT_TRANSLATE_NOOP("DataSetFields", "Расстояние от опоры B до центра шарнира 1, м")},
    {u"e", u"NE_e", QT_TRANSLATE_NOOP("DataSetFields", "Расстояние от центра шарнира 2 до опоры E, м")},
    {u"f", u"NE_f", QT_TRANSLATE_NOOP("DataSetFields", "Расстояние между опорами E и F, м")},
    {u"Aaxv", u"NE_AltsA_Вар1",
     QT_TRANSLATE_NOOP("DataSetFields", "Угол агрегата у конца A в вертикальной плоскости, град")},
    {u"Agev", u"NE_AltsG_Вар1",
     QT_TRANSLATE_NOOP("DataSetFields", "Угол агрегата у конца G в вертикальной плоскости, град")},
    {u"Aaxg", u"NE_AltoA_Вар1",
     QT_TRANSLATE_NOOP("DataSetFields", "Угол агрегата у конца A в горизонтальной плоскости, град")},
    {u"Ageg", u"NE_AltoG_Вар1",
     QT_TRANSLATE_NOOP("DataSetFields", "Угол агрегата у конца G в горизонтальной плоскости, град")},
    {u"Lbag", u"NE_Ltopmax_Вар1",
     QT_TRANSLATE_NOOP("DataSetFields",
                       "Поперечное расстояние конца A от базовой линии (вид сверху), в единицах замера")},
    {u"Lbgeg", u"NE_Ltopmin_Вар1",
     QT_TRANSLATE_NOOP("DataSetFields",
                       "Поперечное расстояние конца G от базовой линии (вид сверху), в единицах замера")},
    {u"Lsвар1", u"NE_Ls_Вар1", QT_TRANSLATE_NOOP("DataSetFields", "Длина вала между шарнирами, мм")},
    {u"Lsвар2", u"NE_Ls_Вар2",
     QT_TRANSLATE_NOOP("DataSetFields", "Длина, на которой взяты поперечные расстояния, в единицах замера")},
    {u"Betv", u"NE_Betv_Вар2",
     QT_TRANSLATE_NOOP("DataSetFields", "Наклон вала в вертикальной плоскости, град")},
    {u"Betta1", u"NE_Betta1_Вар1", QT_TRANSLATE_NOOP("DataSetFields", "Объёмный угол шарнира 1, град")},
    {u"Betta2", u"NE_Betta2_Вар1", QT_TRANSLATE_NOOP("DataSetFields", "Объёмный угол шарнира 2, град")},
}};
