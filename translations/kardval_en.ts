<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>DataSetFields</name>
    <message>
        <source>Модель: название набора исходных данных</source>
        <translation>Model: name of the input data set</translation>
    </message>
    <message>
        <source>Максимальная частота вращения вала, мин⁻¹</source>
        <translation>Maximum shaft speed, rpm</translation>
    </message>
    <message>
        <source>Средний диаметр вала, м</source>
        <translation>Mean shaft diameter, m</translation>
    </message>
    <message>
        <source>Крутящий момент на валу, Н·м</source>
        <translation>Shaft torque, N·m</translation>
    </message>
    <message>
        <source>Коэффициент трения шлицев, безразмерный</source>
        <translation>Spline friction coefficient, dimensionless</translation>
    </message>
    <message>
        <source>Расстояние между центрами шарниров, м</source>
        <translation>Distance between the joint centres, m</translation>
    </message>
    <message>
        <source>Расстояние между опорами A и B, м</source>
        <translation>Distance between bearings A and B, m</translation>
    </message>
    <message>
        <source>Расстояние от опоры B до центра шарнира 1, м</source>
        <translation>Distance from bearing B to the centre of joint 1, m</translation>
    </message>
    <message>
        <source>Расстояние от центра шарнира 2 до опоры E, м</source>
        <translation>Distance from the centre of joint 2 to bearing E, m</translation>
    </message>
    <message>
        <source>Расстояние между опорами E и F, м</source>
        <translation>Distance between bearings E and F, m</translation>
    </message>
    <message>
        <source>Угол агрегата у конца A в вертикальной плоскости, град</source>
        <translation>Angle of the unit at end A in the vertical plane, deg</translation>
    </message>
    <message>
        <source>Угол агрегата у конца G в вертикальной плоскости, град</source>
        <translation>Angle of the unit at end G in the vertical plane, deg</translation>
    </message>
    <message>
        <source>Угол агрегата у конца A в горизонтальной плоскости, град</source>
        <translation>Angle of the unit at end A in the horizontal plane, deg</translation>
    </message>
    <message>
        <source>Угол агрегата у конца G в горизонтальной плоскости, град</source>
        <translation>Angle of the unit at end G in the horizontal plane, deg</translation>
    </message>
    <message>
        <source>Поперечное расстояние конца A от базовой линии (вид сверху), в единицах замера</source>
        <translation>Lateral offset of end A from the base line (top view), in measuring units</translation>
    </message>
    <message>
        <source>Поперечное расстояние конца G от базовой линии (вид сверху), в единицах замера</source>
        <translation>Lateral offset of end G from the base line (top view), in measuring units</translation>
    </message>
    <message>
        <source>Длина вала между шарнирами, мм</source>
        <translation>Shaft length between the joints, mm</translation>
    </message>
    <message>
        <source>Длина, на которой взяты поперечные расстояния, в единицах замера</source>
        <translation>Length over which the lateral offsets are taken, in measuring units</translation>
    </message>
    <message>
        <source>Наклон вала в вертикальной плоскости, град</source>
        <translation>Shaft slope in the vertical plane, deg</translation>
    </message>
    <message>
        <source>Объёмный угол шарнира 1, град</source>
        <translation>Working angle of joint 1, deg</translation>
    </message>
    <message>
        <source>Объёмный угол шарнира 2, град</source>
        <translation>Working angle of joint 2, deg</translation>
    </message>
</context>
<context>
    <name>DrivelineSketch</name>
    <message>
        <source>Вид сбоку: мощность передаётся слева направо</source>
        <translation>Side view: power flows from left to right</translation>
    </message>
    <message>
        <source>Вид сверху</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>Эскиз передачи появится после расчёта</source>
        <translation>The driveline sketch appears after the calculation</translation>
    </message>
    <message>
        <source>КП</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>мост</source>
        <translation>axle</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Справка: методы расчёта</source>
        <translation>Help: calculation methods</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Неизвестный язык «%1»: укажите --lang ru или --lang en.</source>
        <translation>Unknown language “%1”: give --lang ru or --lang en.</translation>
    </message>
</context>
<context>
    <name>MessageService</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>ProgramWindows</name>
    <message>
        <source>Не удалось применить оформление «Windows10 Blue».</source>
        <translation>The “Windows10 Blue” style could not be applied.</translation>
    </message>
</context>
<context>
    <name>TDBGrid</name>
    <message>
        <source>Изменения строки не записаны в базу. Исправьте значения или отмените изменения.</source>
        <translation>The row&apos;s changes were not written to the database. Correct the values or cancel the changes.</translation>
    </message>
</context>
<context>
    <name>TDBNavigator</name>
    <message>
        <source>Первая запись</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Предыдущая запись</source>
        <translation>Previous record</translation>
    </message>
    <message>
        <source>Следующая запись</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>Последняя запись</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Вставить запись</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <source>Удалить запись</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Отменить изменения</source>
        <translation>Cancel changes</translation>
    </message>
    <message>
        <source>Удалить запись?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Действие с записью не выполнено: база данных его не приняла.</source>
        <translation>The action on the record was not carried out: the database refused it.</translation>
    </message>
</context>
<context>
    <name>TFarmZastavka</name>
    <message>
        <source>Вельмар. v6</source>
        <translation>Velmar. v6</translation>
    </message>
</context>
<context>
    <name>TFormGlavn</name>
    <message>
        <source>Подключить.....</source>
        <translation>Connecting.....</translation>
    </message>
    <message>
        <source>Не удалось подключится.<byte value="xd"/>%1</source>
        <translation>Could not connect.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Вы не произвели расчёт угловой скорости и ускорения на предыдущей вкладке.</source>
        <translation>You have not calculated the angular velocity and acceleration on the previous tab.</translation>
    </message>
    <message>
        <source>Не удалось прочитать таблицу допустимых углов.</source>
        <translation>The table of permissible angles could not be read.</translation>
    </message>
    <message>
        <source>Точки пересечения не обнаружены</source>
        <translation>No intersection points were found</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ошибка.</source>
        <translation>Error.</translation>
    </message>
    <message>
        <source>Введите информацию об исходных данных.</source>
        <translation>Enter a name for the input data.</translation>
    </message>
    <message>
        <source>Набор исходных данных «%1» уже есть в базе.<byte value="xd"/>Заменить его значения введёнными?</source>
        <translation>The input data set “%1” is already in the database.<byte value="xd"/>Replace its values with the ones entered?</translation>
    </message>
    <message>
        <source>Введено</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Сохранить в файл Word</source>
        <translation>Save to a Word file</translation>
    </message>
    <message>
        <source>Не установлен MS Word。</source>
        <translation>MS Word is not installed.</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; уже существует.<byte value="xd"/>Заменить его?</source>
        <translation>The file &quot;%1&quot; already exists.<byte value="xd"/>Replace it?</translation>
    </message>
    <message>
        <source>Отчёт сохранён в файл %1</source>
        <translation>The report was saved to the file %1</translation>
    </message>
    <message>
        <source>Окно главное</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>Не найден файл базы: %1.</source>
        <translation>Database file not found: %1.</translation>
    </message>
    <message>
        <source>Изменённая строка таблицы не записана в базу данных.</source>
        <translation>The changed table row was not written to the database.</translation>
    </message>
    <message>
        <source>Подключиться...</source>
        <translation>Connect...</translation>
    </message>
    <message>
        <source>О приложении</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Виды:</source>
        <translation>Views:</translation>
    </message>
    <message>
        <source>Вид сверху</source>
        <translation>Top view</translation>
    </message>
    <message>
        <source>Вид сбоку</source>
        <translation>Side view</translation>
    </message>
    <message>
        <source>Вид 3D</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>Вид спереди</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>Вельмар</source>
        <translation>Velmar</translation>
    </message>
    <message>
        <source>Расчёт критической частоты карданного вала</source>
        <translation>Propeller shaft critical speed</translation>
    </message>
    <message>
        <source>Анализ карданной передачи</source>
        <translation>Driveline analysis</translation>
    </message>
    <message>
        <source>Ввод данных</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Расчёт углов, сил, моментов</source>
        <translation>Angles, forces, torques</translation>
    </message>
    <message>
        <source>Расчёт угловых скоростей и ускорений</source>
        <translation>Angular velocities and accelerations</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>База данных</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Вы не ввели исход. данные n,W и прочее на предыдущей вкладке.</source>
        <translation>You have not entered the input data (n, W and the rest) on the previous tab.</translation>
    </message>
    <message>
        <source>Вы не ввели исход. данные n,W и прочее на первой вкладке</source>
        <translation>You have not entered the input data (n, W and the rest) on the first tab</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Не удалось сохранить выбор языка в файле настроек %1.</source>
        <translation>The language could not be saved in the settings file %1.</translation>
    </message>
</context>
<context>
    <name>TForm_o_prilojenii</name>
    <message>
        <source>Окно о приложении</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Приложение рассчитывает нагрузки (силы, угловые
скорости и угловые ускорения), вызываемые работой
карданного вала, в зависимости от схемы
и имеющихся данных.

Замечания и предложения по улучшению
приложения просьба направлять разработчику.

История версий:

v1.0  (12.03.2019)
   Первая разработка.
v2.0  (27.09.2019)
   Сохранение исходных данных
   и их повторная вставка.
v3.0  (14.04.2020)
   Вкладка 3D.
v4.0  (02.11.2020)
   Степень неравномерности U.
v5.0  (19.06.2021)
   Контекстное меню видов
   и график на вкладке 3D.
v6.0  (08.02.2022)
   Исправлен расчёт коэффициента
   разности углов на вкладке расчёта углов.
</source>
        <translation>The application calculates the loads (forces, angular
velocities and angular accelerations) that a propeller
shaft&apos;s operation causes, depending on the layout
and on the data at hand.

Please send remarks and suggestions for improving
the application to the developer.

Version history:

v1.0  (12.03.2019)
   First release.
v2.0  (27.09.2019)
   Saving the input data
   and inserting it again.
v3.0  (14.04.2020)
   The 3D tab.
v4.0  (02.11.2020)
   Non-uniformity U.
v5.0  (19.06.2021)
   Context menu of the views
   and the chart on the 3D tab.
v6.0  (08.02.2022)
   Fixed the calculation of the angle
   difference coefficient on the angles tab.
</translation>
    </message>
</context>
<context>
    <name>Tab3D</name>
    <message>
        <source>График зависимости W1 от W2</source>
        <translation>W1 versus W2</translation>
    </message>
    <message>
        <source>Данные расчётные:</source>
        <translation>Calculated data:</translation>
    </message>
    <message>
        <source>% W 1 от W 2=</source>
        <translation>% W 1 of W 2=</translation>
    </message>
    <message>
        <source>Начать вращение</source>
        <translation>Start rotation</translation>
    </message>
    <message>
        <source>迴轉</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Прекратить вращение</source>
        <translation>Stop rotation</translation>
    </message>
    <message>
        <source>停止旋轉</source>
        <translation>Stop rotating</translation>
    </message>
    <message>
        <source>SeriesW2отW1</source>
        <translation>W2 versus W1</translation>
    </message>
    <message>
        <source>SeriesW1</source>
        <translation>W2 = W1</translation>
    </message>
</context>
<context>
    <name>TabAnalysis</name>
    <message>
        <source>Угол поворота входного вала, град</source>
        <translation>Input shaft rotation angle, deg</translation>
    </message>
    <message>
        <source>Передача последнего расчёта в истинных углах; валы передачи — одной длины, выход КП и вход моста — короткие</source>
        <translation>The driveline of the last calculation at its true angles; its shafts are drawn at one length, the gearbox output and the axle input short</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Углы вводятся</source>
        <translation>Angles given</translation>
    </message>
    <message>
        <source>по шарнирам</source>
        <translation>per joint</translation>
    </message>
    <message>
        <source>по валам</source>
        <translation>per shaft</translation>
    </message>
    <message>
        <source>Составляющие углов шарниров или углы валов; при переключении передача пересчитывается в другой вид точно</source>
        <translation>Components of the joint angles, or the shaft angles; on switching, the driveline is converted exactly into the other form</translation>
    </message>
    <message>
        <source>Добавить шарнир</source>
        <translation>Add joint</translation>
    </message>
    <message>
        <source>Ещё один шарнир у моста: прежний выходной вал становится промежуточным на промежуточной опоре (до четырёх шарниров)</source>
        <translation>One more joint at the axle: the former output shaft becomes an intermediate shaft on a centre bearing (up to four joints)</translation>
    </message>
    <message>
        <source>Удалить шарнир</source>
        <translation>Remove joint</translation>
    </message>
    <message>
        <source>Убрать последний шарнир (не меньше двух)</source>
        <translation>Remove the last joint (at least two stay)</translation>
    </message>
    <message>
        <source>Вид сбоку,
град</source>
        <translation>Side view,
deg</translation>
    </message>
    <message>
        <source>Вид сверху,
град</source>
        <translation>Top view,
deg</translation>
    </message>
    <message>
        <source>Фаза вилок,
град</source>
        <translation>Yoke phase,
deg</translation>
    </message>
    <message>
        <source>Фаза между вилками промежуточного вала: 0 — вилки на его концах лежат в одной плоскости, «+» — вилка следующего шарнира повёрнута вперёд по вращению</source>
        <translation>Phasing between the yokes of an intermediate shaft: 0 — the yokes at its ends lie in one plane, “+” — the next joint&apos;s yoke is turned forward in the direction of rotation</translation>
    </message>
    <message>
        <source>Наклон вала на виде сбоку: «+» — вал поднимается по направлению передачи мощности (дальний от КП конец выше)</source>
        <translation>Shaft slope in the side view: “+” — the shaft rises in the direction of power flow (its end farther from the gearbox is higher)</translation>
    </message>
    <message>
        <source>Угол вала на виде сверху: «+» — дальний от КП конец левее</source>
        <translation>Shaft angle in the top view: “+” — its end farther from the gearbox is further left</translation>
    </message>
    <message>
        <source>Bv: угол вала %1 к валу %2 на виде сбоку, в системе вала %2</source>
        <translation>Bv: angle of shaft %1 to shaft %2 in the side view, in the axes of shaft %2</translation>
    </message>
    <message>
        <source>Bh: угол вала %1 к валу %2 на виде сверху, в системе вала %2</source>
        <translation>Bh: angle of shaft %1 to shaft %2 in the top view, in the axes of shaft %2</translation>
    </message>
    <message>
        <source>; «+» возвращает вал к направлению вала %1 (схема Z)</source>
        <translation>; “+” turns the shaft back towards the direction of shaft %1 (Z layout)</translation>
    </message>
    <message>
        <source>Фаза вилок промежуточного вала %1: 0 — вилки на его концах в одной плоскости</source>
        <translation>Yoke phasing of intermediate shaft %1: 0 — the yokes at its ends in one plane</translation>
    </message>
    <message>
        <source>Частота вращения n, об/мин</source>
        <translation>Speed n, rpm</translation>
    </message>
    <message>
        <source>Частота вращения входного вала (выхода КП); берётся из поля nMax вкладки ввода</source>
        <translation>Speed of the input shaft (gearbox output); taken from the nMax field of the input tab</translation>
    </message>
    <message>
        <source>Предел крутильного возбуждения, рад/с²</source>
        <translation>Torsional excitation limit, rad/s²</translation>
    </message>
    <message>
        <source>Допустимое угловое ускорение выходного вала; хранится в настройках</source>
        <translation>Permissible angular acceleration of the output shaft; kept in the settings</translation>
    </message>
    <message>
        <source>Предел инерционного возбуждения, рад/с²</source>
        <translation>Inertia excitation limit, rad/s²</translation>
    </message>
    <message>
        <source>Допустимое угловое ускорение промежуточного вала у каждой его опоры; хранится в настройках</source>
        <translation>Permissible angular acceleration of an intermediate shaft at each of its bearings; kept in the settings</translation>
    </message>
    <message>
        <source>Углы введены вручную</source>
        <translation>Angles entered by hand</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Оптимальные фазы</source>
        <translation>Optimal phasing</translation>
    </message>
    <message>
        <source>Повернуть вилки всех промежуточных валов на фазы с наименьшей неравномерностью и пересчитать</source>
        <translation>Turn the yokes of all intermediate shafts to the phasing with the least non-uniformity, and recalculate</translation>
    </message>
    <message>
        <source>Исходные данные изменены после расчёта: нажмите «Рассчитать».</source>
        <translation>The input has changed since the calculation: press “Calculate”.</translation>
    </message>
    <message>
        <source>Показатель</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Точно</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Плоская оценка</source>
        <translation>Planar estimate</translation>
    </message>
    <message>
        <source>Предел</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Вывод</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>«Точно» — пространственная кинематика всех крестовых шарниров при заданных фазах, без упрощений.
«Плоская оценка» — формулы малых углов: βE = √|β1² − β2² + β3² − β4²| при вилках, повёрнутых по плоскостям изгиба, крутильное ≈ ω²·βэфф², инерционное ≈ ω²·β² шарнира у опоры.
Крутильное возбуждение — наибольшее угловое ускорение выходного вала; инерционное — наибольшее ускорение промежуточного вала от шарнира у каждого его конца.
Неравномерность — (ωmax − ωmin)/ω1 выходного вала.</source>
        <translation>“Exact” — the spatial kinematics of all cross joints at the given phasing, without simplification.
“Planar estimate” — the small-angle formulas: βE = √|β1² − β2² + β3² − β4²| with the yokes turned to the bending planes, torsional ≈ ω²·βeff², inertia ≈ ω²·β² of the joint at the bearing.
Torsional excitation — the largest angular acceleration of the output shaft; inertia excitation — the largest acceleration of an intermediate shaft from the joint at each of its ends.
Non-uniformity — (ωmax − ωmin)/ω1 of the output shaft.</translation>
    </message>
    <message>
        <source>Угловые скорости валов за оборот</source>
        <translation>Shaft angular velocities over one turn</translation>
    </message>
    <message>
        <source>Угловая скорость, рад/с</source>
        <translation>Angular velocity, rad/s</translation>
    </message>
    <message>
        <source>Угловое ускорение выходного вала (крутильное возбуждение)</source>
        <translation>Output shaft angular acceleration (torsional excitation)</translation>
    </message>
    <message>
        <source>Ускорение, рад/с²</source>
        <translation>Acceleration, rad/s²</translation>
    </message>
    <message>
        <source>выходной вал</source>
        <translation>output shaft</translation>
    </message>
    <message>
        <source>Вал 0 (выход КП)</source>
        <translation>Shaft 0 (gearbox output)</translation>
    </message>
    <message>
        <source>Шарнир %1 (вал %2 → %1)</source>
        <translation>Joint %1 (shaft %2 → %1)</translation>
    </message>
    <message>
        <source>Вал %1 (промежуточный)</source>
        <translation>Shaft %1 (intermediate)</translation>
    </message>
    <message>
        <source>Вал %1 (вход моста)</source>
        <translation>Shaft %1 (axle input)</translation>
    </message>
    <message>
        <source>Наклон «+»: вал поднимается по направлению передачи мощности (от КП к мосту). В плане «+»: дальний конец вала левее.</source>
        <translation>Slope “+”: the shaft rises in the direction of power flow (gearbox to axle). In plan “+”: the shaft&apos;s far end is further left.</translation>
    </message>
    <message>
        <source>Bv, Bh — углы вала за шарниром в системе вала перед ним; у шарниров 2 и 4 «+» возвращает вал назад (схема Z).</source>
        <translation>Bv, Bh — angles of the shaft after a joint in the axes of the shaft before it; at joints 2 and 4 “+” turns the shaft back (Z layout).</translation>
    </message>
    <message>
        <source>Углы из расчёта углов (схема 1): Bres1= %1, Bres2= %2 град</source>
        <translation>Angles from the angle calculation (scheme 1): Bres1= %1, Bres2= %2 deg</translation>
    </message>
    <message>
        <source>Рабочий угол шарнира %1 β%1, град</source>
        <translation>Working angle of joint %1 β%1, deg</translation>
    </message>
    <message>
        <source>Плоскости изгиба 1 / 2 от вертикали, град</source>
        <translation>Bending planes 1 / 2 from vertical, deg</translation>
    </message>
    <message>
        <source>Плоскости изгиба от вертикали, град</source>
        <translation>Bending planes from vertical, deg</translation>
    </message>
    <message>
        <source>ω²β² шарниров %1, рад/с²</source>
        <translation>ω²β² of joints %1, rad/s²</translation>
    </message>
    <message>
        <source>Эквивалентный угол, град</source>
        <translation>Equivalent angle, deg</translation>
    </message>
    <message>
        <source>Неравномерность (ωmax − ωmin)/ω1</source>
        <translation>Non-uniformity (ωmax − ωmin)/ω1</translation>
    </message>
    <message>
        <source>Крутильное возбуждение, рад/с²</source>
        <translation>Torsional excitation, rad/s²</translation>
    </message>
    <message>
        <source>Инерционное, ведущий конец, рад/с²</source>
        <translation>Inertia, driving end, rad/s²</translation>
    </message>
    <message>
        <source>Инерционное, вал %1, ведущий конец, рад/с²</source>
        <translation>Inertia, shaft %1, driving end, rad/s²</translation>
    </message>
    <message>
        <source>Инерционное, ведомый конец, рад/с²</source>
        <translation>Inertia, driven end, rad/s²</translation>
    </message>
    <message>
        <source>Инерционное, вал %1, ведомый конец, рад/с²</source>
        <translation>Inertia, shaft %1, driven end, rad/s²</translation>
    </message>
    <message>
        <source>Оптимальная фаза, град</source>
        <translation>Optimal phase, deg</translation>
    </message>
    <message>
        <source>Неравномерность при оптимальной фазе</source>
        <translation>Non-uniformity at the optimal phase</translation>
    </message>
    <message>
        <source>Эквивалентный угол при оптимальной фазе, град</source>
        <translation>Equivalent angle at the optimal phase, deg</translation>
    </message>
    <message>
        <source>Оптимальные фазы валов %1, град</source>
        <translation>Optimal phases of shafts %1, deg</translation>
    </message>
    <message>
        <source>Неравномерность при оптимальных фазах</source>
        <translation>Non-uniformity at the optimal phasing</translation>
    </message>
    <message>
        <source>Эквивалентный угол при оптимальных фазах, град</source>
        <translation>Equivalent angle at the optimal phasing, deg</translation>
    </message>
    <message>
        <source>входной вал</source>
        <translation>input shaft</translation>
    </message>
    <message>
        <source>вал %1</source>
        <translation>shaft %1</translation>
    </message>
</context>
<context>
    <name>TabAngles</name>
    <message>
        <source>Расчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Коэф. разности углов</source>
        <translation>Angle difference coef.</translation>
    </message>
    <message>
        <source>Длина вала по шарнирам(треб Zandr)</source>
        <translation>Shaft length between joints (Zandr req.)</translation>
    </message>
    <message>
        <source>Min угол：</source>
        <translation>Min. angle:</translation>
    </message>
    <message>
        <source>График зависимости оборотов от угла：</source>
        <translation>Speed versus angle:</translation>
    </message>
    <message>
        <source>Обороты вала，min-1</source>
        <translation>Shaft speed, rpm</translation>
    </message>
    <message>
        <source>Угол，град</source>
        <translation>Angle, deg</translation>
    </message>
    <message>
        <source>Частота вращения, мин⁻¹</source>
        <translation>Speed, rpm</translation>
    </message>
    <message>
        <source>Допустимый угол, град</source>
        <translation>Permissible angle, deg</translation>
    </message>
    <message>
        <source>Длина вала по шарнирам(треб Zandr)&lt; 460мм</source>
        <translation>Shaft length between joints (Zandr req.)&lt; 460 mm</translation>
    </message>
    <message>
        <source>Длина вала по шарнирам(треб Zandr)&gt; 1450мм</source>
        <translation>Shaft length between joints (Zandr req.)&gt; 1450 mm</translation>
    </message>
    <message>
        <source>Допуск-й пространственный угол при n = %1 min-1 не найден</source>
        <translation>Permissible working angle at n = %1 rpm not found</translation>
    </message>
    <message>
        <source>Допуск-й пространственный угол (точ. пересеч-я графиков)= %1 град</source>
        <translation>Permissible working angle (curves&apos; intersection)= %1 deg</translation>
    </message>
    <message>
        <source>%1 &gt; %2 ОК</source>
        <translation>%1 &gt; %2 OK</translation>
    </message>
    <message>
        <source>%1 &lt; %2 NO ОК</source>
        <translation>%1 &lt; %2 NO OK</translation>
    </message>
    <message>
        <source>Min угол &gt;= 1 ОК.</source>
        <translation>Min. angle &gt;= 1 OK.</translation>
    </message>
    <message>
        <source>Min угол &lt; 1 NO ОК.</source>
        <translation>Min. angle &lt; 1 NO OK.</translation>
    </message>
    <message>
        <source>Моменты и силы:</source>
        <translation>Torques and forces:</translation>
    </message>
    <message>
        <source>Схема Z-Z</source>
        <translation>Z-Z layout</translation>
    </message>
    <message>
        <source>Схема W-W</source>
        <translation>W-W layout</translation>
    </message>
    <message>
        <source>%1 grad</source>
        <translation>%1 deg</translation>
    </message>
</context>
<context>
    <name>TabCritical</name>
    <message>
        <source>min-1 это 0% от n cr</source>
        <translation>rpm is 0% of n cr</translation>
    </message>
    <message>
        <source>（допускается не более 80%）</source>
        <translation>(at most 80% is allowed)</translation>
    </message>
    <message>
        <source>об/мин</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>引擎速度</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>變速箱比</source>
        <translation>Gearbox ratio</translation>
    </message>
    <message>
        <source>軸管外徑</source>
        <translation>Tube outer diameter</translation>
    </message>
    <message>
        <source>軸管內徑</source>
        <translation>Tube inner diameter</translation>
    </message>
    <message>
        <source>計算長度見圖表</source>
        <translation>Calculation length, see the drawing</translation>
    </message>
    <message>
        <source>軸速</source>
        <translation>Shaft speed</translation>
    </message>
    <message>
        <source>軸臨界頻率</source>
        <translation>Shaft critical speed</translation>
    </message>
    <message>
        <source>0 Обнулить</source>
        <translation>0 Reset</translation>
    </message>
    <message>
        <source>Обнулить</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Расчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>min-1;   Это %1 %  от  n cr.</source>
        <translation>rpm;   This is %1 %  of  n cr.</translation>
    </message>
</context>
<context>
    <name>TabReport</name>
    <message>
        <source>Заголовок отчёта:</source>
        <translation>Report title:</translation>
    </message>
    <message>
        <source>Отчёт о............</source>
        <translation>Report on............</translation>
    </message>
    <message>
        <source>Сохранить в  Word</source>
        <translation>Save to  Word</translation>
    </message>
    <message>
        <source>Добавить анализ карданной передачи</source>
        <translation>Add the driveline analysis</translation>
    </message>
</context>
<context>
    <name>TabVelocity</name>
    <message>
        <source>Угол ведущий，град</source>
        <translation>Driving angle, deg</translation>
    </message>
    <message>
        <source>Расчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Зависимость угловой скорости от угла поворота：</source>
        <translation>Angular velocity versus rotation angle:</translation>
    </message>
    <message>
        <source>Угловая скорость, рад /с</source>
        <translation>Angular velocity, rad/s</translation>
    </message>
    <message>
        <source>Зависимость углов ведущего и ведомого вала：</source>
        <translation>Driven versus driving shaft angle:</translation>
    </message>
    <message>
        <source>Угол ведомый, град</source>
        <translation>Driven angle, deg</translation>
    </message>
    <message>
        <source>Зависимость углового ускорения от угла поворота：</source>
        <translation>Angular acceleration versus rotation angle:</translation>
    </message>
    <message>
        <source>Угловое ускорения, рад /с2</source>
        <translation>Angular acceleration, rad/s2</translation>
    </message>
    <message>
        <source>Степень неравномерности U=</source>
        <translation>Non-uniformity U=</translation>
    </message>
    <message>
        <source>Полный цикл =</source>
        <translation>Full cycle =</translation>
    </message>
    <message>
        <source>Угол ведущего вала, град</source>
        <translation>Driving shaft angle, deg</translation>
    </message>
    <message>
        <source>Угол ведомого вала, град</source>
        <translation>Driven shaft angle, deg</translation>
    </message>
    <message>
        <source>Угловая скорость ведомого вала, рад/с</source>
        <translation>Driven shaft angular velocity, rad/s</translation>
    </message>
    <message>
        <source>Угловое ускорение ведомого вала, рад/с²</source>
        <translation>Driven shaft angular acceleration, rad/s²</translation>
    </message>
    <message>
        <source>Вкл/Выкл точки на графиках</source>
        <translation>Show/hide points on the charts</translation>
    </message>
    <message>
        <source>не определена</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>Степень неравномерности U=%1</source>
        <translation>Non-uniformity U=%1</translation>
    </message>
    <message>
        <source>Полный цикл =%1 rad/s2</source>
        <translation>Full cycle =%1 rad/s2</translation>
    </message>
</context>
<context>
    <name>TabVvod</name>
    <message>
        <source>Ввод исход. данных......</source>
        <translation>Input data name......</translation>
    </message>
    <message>
        <source>Выбор расчёта：</source>
        <translation>Calculation:</translation>
    </message>
    <message>
        <source>Объёмный угол в шарнире известен</source>
        <translation>Joint working angle known</translation>
    </message>
    <message>
        <source>Объёмный угол в шарнире НЕ известен</source>
        <translation>Joint working angle NOT known</translation>
    </message>
    <message>
        <source>Max частота вра，n =           min-1</source>
        <translation>Max. shaft speed, n =            rpm</translation>
    </message>
    <message>
        <source>Диаметр сред. вала W =            m</source>
        <translation>Mean shaft diameter W =            m</translation>
    </message>
    <message>
        <source>Момент крутящий на валу =               Nm</source>
        <translation>Torque on the shaft =                         Nm</translation>
    </message>
    <message>
        <source>Коэф. трения   MU =</source>
        <translation>Friction coef.   MU =</translation>
    </message>
    <message>
        <source>Выбор папаметров построения графиков скоростей и ускорений:</source>
        <translation>Parameters of the velocity and acceleration charts:</translation>
    </message>
    <message>
        <source>Интервал от</source>
        <translation>Interval from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>градусов</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Выбор исходных данных:</source>
        <translation>Choose the input data:</translation>
    </message>
    <message>
        <source>Сохранение исходных данных</source>
        <translation>Save the input data</translation>
    </message>
    <message>
        <source>Не удалось загрузить рисунок &quot;%1&quot;: %2</source>
        <translation>Could not load the picture &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>Файл &quot;%1&quot; уже существует.<byte value="xd"/>Заменить его?</source>
        <translation>The file &quot;%1&quot; already exists.<byte value="xd"/>Replace it?</translation>
    </message>
    <message>
        <source>Файл %1 не записан.</source>
        <translation>The file %1 was not written.</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Сохранить в CSV…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Сохранить таблицу в CSV</source>
        <translation>Save the table as CSV</translation>
    </message>
    <message>
        <source>Копировать изображение</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Сохранить изображение…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>Сохранить изображение (2×)…</source>
        <translation>Save image (2×)…</translation>
    </message>
    <message>
        <source>Сохранить изображение графика</source>
        <translation>Save the chart image</translation>
    </message>
</context>
</TS>
