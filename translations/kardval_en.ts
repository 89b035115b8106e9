<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>BendingCritical</name>
    <message>
        <source>Вал должен состоять из одной, двух или трёх частей</source>
        <translation>The shaft must have one, two or three pieces</translation>
    </message>
    <message>
        <source>Промежуточная опора нужна между каждыми двумя частями вала</source>
        <translation>A centre bearing is needed between every two pieces of the shaft</translation>
    </message>
    <message>
        <source>Длина, диаметр и толщина стенки трубы должны быть больше нуля</source>
        <translation>The tube&apos;s length, diameter and wall must be greater than zero</translation>
    </message>
    <message>
        <source>Толщина стенки должна быть меньше половины диаметра трубы</source>
        <translation>The wall must be less than half the tube&apos;s diameter</translation>
    </message>
    <message>
        <source>Модуль упругости и плотность должны быть больше нуля, коэффициент Пуассона — от 0 до 0,5</source>
        <translation>The modulus and density must be greater than zero, Poisson&apos;s ratio from 0 to 0.5</translation>
    </message>
    <message>
        <source>Масса шарнира не может быть отрицательной</source>
        <translation>A joint&apos;s mass cannot be negative</translation>
    </message>
    <message>
        <source>Жёсткость промежуточной опоры должна быть больше нуля</source>
        <translation>The centre bearing&apos;s stiffness must be greater than zero</translation>
    </message>
    <message>
        <source>Масса промежуточной опоры не может быть отрицательной</source>
        <translation>The centre bearing&apos;s mass cannot be negative</translation>
    </message>
    <message>
        <source>Вылет шарнира за опорой должен быть от нуля до длины части вала</source>
        <translation>The joint&apos;s overhang behind the bearing must be from zero to the piece&apos;s length</translation>
    </message>
    <message>
        <source>Рабочая частота вращения не может быть отрицательной</source>
        <translation>The operating speed cannot be negative</translation>
    </message>
    <message>
        <source>Допустимая доля критической частоты должна быть больше нуля</source>
        <translation>The permitted share of the critical speed must be greater than zero</translation>
    </message>
    <message>
        <source>Число элементов на часть вала должно быть от 2 до 60</source>
        <translation>The number of elements per piece must be from 2 to 60</translation>
    </message>
    <message>
        <source>Не удалось найти собственные частоты вала</source>
        <translation>The shaft&apos;s natural frequencies could not be found</translation>
    </message>
</context>
<context>
    <name>ConnectionDialog</name>
    <message>
        <source>Источник данных</source>
        <translation>Data source</translation>
    </message>
    <message>
        <source>Файл на этом компьютере</source>
        <translation>File on this computer</translation>
    </message>
    <message>
        <source>Сервер PostgreSQL</source>
        <translation>PostgreSQL server</translation>
    </message>
    <message>
        <source>Выбрать…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Сервер:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>База данных:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Схема:</source>
        <translation>Schema:</translation>
    </message>
    <message>
        <source>Пользователь:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Сертификат центра (CA):</source>
        <translation>CA certificate:</translation>
    </message>
    <message>
        <source>Соединение только по TLS, сертификат сервера проверяется файлом центра сертификации. Пароль хранится лишь в памяти до закрытия программы.</source>
        <translation>The connection uses TLS only; the server&apos;s certificate is checked against the CA file. The password is kept in memory only, until the program closes.</translation>
    </message>
    <message>
        <source>Сертификат центра сертификации</source>
        <translation>Certificate authority&apos;s certificate</translation>
    </message>
    <message>
        <source>Сертификаты (*.crt *.pem *.cer);;Все файлы (*)</source>
        <translation>Certificates (*.crt *.pem *.cer);;All files (*)</translation>
    </message>
    <message>
        <source>сервер</source>
        <translation>server</translation>
    </message>
    <message>
        <source>база данных</source>
        <translation>database</translation>
    </message>
    <message>
        <source>схема</source>
        <translation>schema</translation>
    </message>
    <message>
        <source>пользователь</source>
        <translation>user</translation>
    </message>
    <message>
        <source>сертификат центра (CA)</source>
        <translation>CA certificate</translation>
    </message>
    <message>
        <source>Заполните поля: %1.</source>
        <translation>Fill in: %1.</translation>
    </message>
</context>
<context>
    <name>CriticalSpeed</name>
    <message>
        <source>Введите частоту вращения двигателя.</source>
        <translation>Enter the engine speed.</translation>
    </message>
    <message>
        <source>Введите передат. число КПП.</source>
        <translation>Enter the gearbox ratio.</translation>
    </message>
    <message>
        <source>Введите диаметр наружный вала.</source>
        <translation>Enter the shaft&apos;s outer diameter.</translation>
    </message>
    <message>
        <source>Введите диаметр внутренний вала.</source>
        <translation>Enter the shaft&apos;s inner diameter.</translation>
    </message>
    <message>
        <source>Введите длину между шарнирами (см схему).</source>
        <translation>Enter the length between the joints (see the scheme).</translation>
    </message>
</context>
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
    <name>Driveline</name>
    <message>
        <source>Угол в плоскости должен лежать между -90 и 90 градусами</source>
        <translation>An angle in a plane must lie between -90 and 90 degrees</translation>
    </message>
    <message>
        <source>Карданная передача должна иметь от двух до четырёх шарниров</source>
        <translation>The drive line must have two to four joints</translation>
    </message>
    <message>
        <source>Наклон и угол вала в плане должны лежать между -90 и 90 градусами</source>
        <translation>A shaft&apos;s slope and plan angle must lie between -90 and 90 degrees</translation>
    </message>
    <message>
        <source>Фаза нужна для каждого промежуточного вала</source>
        <translation>Each intermediate shaft needs a phase</translation>
    </message>
    <message>
        <source>Частота вращения и фаза должны быть числами</source>
        <translation>The speed and the phases must be numbers</translation>
    </message>
    <message>
        <source>Слишком мало точек на оборот</source>
        <translation>Too few points per revolution</translation>
    </message>
    <message>
        <source>Вал карданной передачи должен идти вперёд по направлению передачи мощности</source>
        <translation>Each shaft of the drive line must point forward, in the direction of the power flow</translation>
    </message>
    <message>
        <source>Угол шарнира должен быть меньше 90 градусов</source>
        <translation>A joint&apos;s angle must be less than 90 degrees</translation>
    </message>
    <message>
        <source>%1: %2 рад/с² (плоская оценка %3), предел %4 — %5</source>
        <translation>%1: %2 rad/s² (planar estimate %3), limit %4 — %5</translation>
    </message>
    <message>
        <source>фаза %1 град</source>
        <translation>phase %1 deg</translation>
    </message>
    <message>
        <source>фазы вилок валов %1: %2 град</source>
        <translation>yoke phasing of shafts %1: %2 deg</translation>
    </message>
    <message>
        <source>Инерционное возбуждение, ведущий конец</source>
        <translation>Inertia excitation, driving end</translation>
    </message>
    <message>
        <source>Инерционное возбуждение, ведомый конец</source>
        <translation>Inertia excitation, driven end</translation>
    </message>
    <message>
        <source>Инерционное возбуждение, вал %1, ведущий конец</source>
        <translation>Inertia excitation, shaft %1, driving end</translation>
    </message>
    <message>
        <source>Инерционное возбуждение, вал %1, ведомый конец</source>
        <translation>Inertia excitation, shaft %1, driven end</translation>
    </message>
    <message>
        <source>Анализ карданной передачи не выполнен.</source>
        <translation>The drive line analysis was not run.</translation>
    </message>
    <message>
        <source>n= %1 об/мин; %2</source>
        <translation>n= %1 rpm; %2</translation>
    </message>
    <message>
        <source>вал %1 %2 / %3</source>
        <translation>shaft %1 %2 / %3</translation>
    </message>
    <message>
        <source>Анализ карданной передачи по углам валов (наклон / угол в плане): %1 град; %2</source>
        <translation>Drive line analysis by shaft angles (slope / plan angle): %1 deg; %2</translation>
    </message>
    <message>
        <source>Составляющие углов шарниров: %1 град</source>
        <translation>Joint angle components: %1 deg</translation>
    </message>
    <message>
        <source>Анализ карданной передачи: %1 град; входной вал: наклон %2, угол в плане %3 град; %4</source>
        <translation>Drive line analysis: %1 deg; input shaft: slope %2, plan angle %3 deg; %4</translation>
    </message>
    <message>
        <source>Анализ карданной передачи: %1 град; %2</source>
        <translation>Drive line analysis: %1 deg; %2</translation>
    </message>
    <message>
        <source>Рабочие углы шарниров %1 град; эквивалентный угол %2 град (плоская оценка %3)</source>
        <translation>Joint working angles %1 deg; equivalent angle %2 deg (planar estimate %3)</translation>
    </message>
    <message>
        <source>Неравномерность вращения выходного вала %1 (плоская оценка %2)</source>
        <translation>Output shaft speed fluctuation %1 (planar estimate %2)</translation>
    </message>
    <message>
        <source>Крутильное возбуждение</source>
        <translation>Torsional excitation</translation>
    </message>
    <message>
        <source>Оптимальная фаза %1 град, неравномерность при ней %2</source>
        <translation>Optimal phase %1 deg, with a fluctuation of %2</translation>
    </message>
    <message>
        <source>Оптимальные фазы вилок валов %1: %2 град, неравномерность при них %3</source>
        <translation>Optimal yoke phasing of shafts %1: %2 deg, with a fluctuation of %3</translation>
    </message>
    <message>
        <source>Слишком много точек на оборот</source>
        <translation>Too many points per revolution</translation>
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
    <message>
        <source>Вид сбоку</source>
        <translation>Side view</translation>
    </message>
</context>
<context>
    <name>GLSceneViewer</name>
    <message>
        <source>Не удалось подготовить шейдер деталей 3D-вида: шарнир не будет показан.</source>
        <translation>The 3D view&apos;s part shader could not be prepared: the joint will not be shown.</translation>
    </message>
    <message>
        <source>Не удалось подготовить шейдер осей 3D-вида: шарнир не будет показан.</source>
        <translation>The 3D view&apos;s axis shader could not be prepared: the joint will not be shown.</translation>
    </message>
    <message>
        <source>Не удалось нарисовать 3D-вид: OpenGL сообщил об ошибке.</source>
        <translation>The 3D view could not be drawn: OpenGL reported an error.</translation>
    </message>
    <message>
        <source>Для 3D-вида нужен OpenGL 3.3, а доступен %1.%2.</source>
        <translation>The 3D view needs OpenGL 3.3, but only %1.%2 is available.</translation>
    </message>
    <message>
        <source>Не удалось создать контекст OpenGL для снимка 3D-вида.</source>
        <translation>Could not create an OpenGL context for a snapshot of the 3D view.</translation>
    </message>
    <message>
        <source>Не удалось создать кадр OpenGL для снимка 3D-вида.</source>
        <translation>Could not create an OpenGL frame for a snapshot of the 3D view.</translation>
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
    <name>JointLife</name>
    <message>
        <source>Нужна хотя бы одна точка нагрузки с углами шарниров</source>
        <translation>At least one load point with the joints&apos; angles is needed</translation>
    </message>
    <message>
        <source>Нужна одна характеристика шарнира для всех или по одной на каждый шарнир</source>
        <translation>One joint rating for all joints, or one for each joint, is needed</translation>
    </message>
    <message>
        <source>Момент, частота, угол и ресурс характеристики шарнира должны быть больше нуля</source>
        <translation>The rating&apos;s torque, speed, angle and life must be greater than zero</translation>
    </message>
    <message>
        <source>Наименьший угол шарнира должен лежать между 0 и 90 градусами</source>
        <translation>The joint&apos;s minimum angle must lie between 0 and 90 degrees</translation>
    </message>
    <message>
        <source>Показатель распределения Вейбулла должен быть больше нуля</source>
        <translation>The Weibull slope must be greater than zero</translation>
    </message>
    <message>
        <source>Передаточное число нужно для каждого шарнира</source>
        <translation>A ratio is needed for each joint</translation>
    </message>
    <message>
        <source>Передаточное число до шарнира должно быть больше нуля</source>
        <translation>The ratio up to a joint must be greater than zero</translation>
    </message>
    <message>
        <source>В каждой точке нагрузки нужен угол каждого шарнира</source>
        <translation>Every load point needs every joint&apos;s angle</translation>
    </message>
    <message>
        <source>Доля времени, момент и частота вращения должны быть числами</source>
        <translation>The share of time, torque and speed must be numbers</translation>
    </message>
    <message>
        <source>Доля времени не может быть отрицательной</source>
        <translation>A share of time cannot be negative</translation>
    </message>
    <message>
        <source>Угол шарнира должен лежать между -90 и 90 градусами</source>
        <translation>A joint&apos;s angle must lie between -90 and 90 degrees</translation>
    </message>
    <message>
        <source>Сумма долей времени должна быть больше нуля</source>
        <translation>The shares of time must add up to more than zero</translation>
    </message>
</context>
<context>
    <name>JointScene</name>
    <message>
        <source>Ведущая часть</source>
        <translation>Driving part</translation>
    </message>
</context>
<context>
    <name>KardvalCalc</name>
    <message>
        <source>Параметр %1 указан дважды</source>
        <translation>Option %1 is given twice</translation>
    </message>
    <message>
        <source>После %1 нужно значение (справка: kardval-calc --help)</source>
        <translation>%1 needs a value (help: kardval-calc --help)</translation>
    </message>
    <message>
        <source>Пароль в командной строке не принимается: он берётся из настройки программы или со стандартного ввода (--password-stdin)</source>
        <translation>A password on the command line is not accepted: it is taken from the program&apos;s setting or from standard input (--password-stdin)</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1» (справка: kardval-calc --help)</source>
        <translation>Unknown option “%1” (help: kardval-calc --help)</translation>
    </message>
    <message>
        <source>Для --set и --all нужна папка программы с базой данных: --folder RUNTIME_FOLDER</source>
        <translation>--set and --all need the program&apos;s folder with the database: --folder RUNTIME_FOLDER</translation>
    </message>
    <message>
        <source>Папка программы не найдена: %1</source>
        <translation>Program folder not found: %1</translation>
    </message>
    <message>
        <source>База данных %1 не открыта: %2</source>
        <translation>Database %1 not opened: %2</translation>
    </message>
    <message>
        <source>Набор исходных данных «%1» не найден в базе %2</source>
        <translation>Data set “%1” not found in database %2</translation>
    </message>
    <message>
        <source>База данных %1 не прочитана: %2</source>
        <translation>Database %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Набор «%1» не рассчитан до конца: %2</source>
        <translation>Set “%1” was not calculated to the end: %2</translation>
    </message>
    <message>
        <source>не определена</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>град</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>N</translation>
    </message>
    <message>
        <source>рад/с²</source>
        <translation>rad/s²</translation>
    </message>
    <message>
        <source>Набор исходных данных «%1», схема замеров 1</source>
        <translation>Data set “%1”, measurement scheme 1</translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Углы шарниров</source>
        <translation>Joint angles</translation>
    </message>
    <message>
        <source>B1v, шарнир 1 в вертикальной плоскости</source>
        <translation>B1v, joint 1 in the vertical plane</translation>
    </message>
    <message>
        <source>B2v, шарнир 2 в вертикальной плоскости</source>
        <translation>B2v, joint 2 in the vertical plane</translation>
    </message>
    <message>
        <source>B1h, шарнир 1 в горизонтальной плоскости</source>
        <translation>B1h, joint 1 in the horizontal plane</translation>
    </message>
    <message>
        <source>B2h, шарнир 2 в горизонтальной плоскости</source>
        <translation>B2h, joint 2 in the horizontal plane</translation>
    </message>
    <message>
        <source>Bres1, пространственный угол шарнира 1</source>
        <translation>Bres1, spatial angle of joint 1</translation>
    </message>
    <message>
        <source>%1 (не меньше 1)</source>
        <translation>%1 (at least 1)</translation>
    </message>
    <message>
        <source>Bres2, пространственный угол шарнира 2</source>
        <translation>Bres2, spatial angle of joint 2</translation>
    </message>
    <message>
        <source>BettaE, разность углов</source>
        <translation>BettaE, difference of the angles</translation>
    </message>
    <message>
        <source>%1 (не больше 3)</source>
        <translation>%1 (at most 3)</translation>
    </message>
    <message>
        <source>Длина вала по шарнирам</source>
        <translation>Shaft length between the joints</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Допустимый пространственный угол</source>
        <translation>Permissible spatial angle</translation>
    </message>
    <message>
        <source>при n</source>
        <translation>at n</translation>
    </message>
    <message>
        <source>мин⁻¹</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>по графику (точка пересечения)</source>
        <translation>from the curve (intersection point)</translation>
    </message>
    <message>
        <source>по графику: точки пересечения не обнаружены</source>
        <translation>from the curve: no intersection point found</translation>
    </message>
    <message>
        <source>не определён: нет графика допустимых углов (укажите --folder)</source>
        <translation>not determined: no permissible-angle curve (give --folder)</translation>
    </message>
    <message>
        <source>Моменты и силы</source>
        <translation>Torques and forces</translation>
    </message>
    <message>
        <source>M2max, момент на ведомом валу</source>
        <translation>M2max, torque on the driven shaft</translation>
    </message>
    <message>
        <source>Н·м</source>
        <translation>N·m</translation>
    </message>
    <message>
        <source>Fa, осевая сила в шлицах</source>
        <translation>Fa, axial force in the slip spline</translation>
    </message>
    <message>
        <source>Реакция опоры A1, схема %1</source>
        <translation>Bearing reaction A1, arrangement %1</translation>
    </message>
    <message>
        <source>Реакция опоры B1, схема %1</source>
        <translation>Bearing reaction B1, arrangement %1</translation>
    </message>
    <message>
        <source>Реакция опоры F1, схема %1</source>
        <translation>Bearing reaction F1, arrangement %1</translation>
    </message>
    <message>
        <source>Реакция опоры E1, схема %1</source>
        <translation>Bearing reaction E1, arrangement %1</translation>
    </message>
    <message>
        <source>Реакции опор A2 = B2, схема %1</source>
        <translation>Bearing reactions A2 = B2, arrangement %1</translation>
    </message>
    <message>
        <source>Реакции опор F2 = E2, схема %1</source>
        <translation>Bearing reactions F2 = E2, arrangement %1</translation>
    </message>
    <message>
        <source>Скорость и ускорение ведомого вала, угол от 0 до %1 град, шаг %2 град</source>
        <translation>Driven shaft velocity and acceleration, angle 0 to %1 deg, step %2 deg</translation>
    </message>
    <message>
        <source>рад/с</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>Степень неравномерности U</source>
        <translation>Degree of non-uniformity U</translation>
    </message>
    <message>
        <source>Полный цикл</source>
        <translation>Full cycle</translation>
    </message>
    <message>
        <source>Анализ карданной передачи, n = %1 мин⁻¹, фаза %2 град</source>
        <translation>Drive line analysis, n = %1 rpm, phase %2 deg</translation>
    </message>
    <message>
        <source>Рабочий угол шарнира 1</source>
        <translation>Working angle of joint 1</translation>
    </message>
    <message>
        <source>Рабочий угол шарнира 2</source>
        <translation>Working angle of joint 2</translation>
    </message>
    <message>
        <source>Плоскости изгиба</source>
        <translation>Bending planes</translation>
    </message>
    <message>
        <source>Эквивалентный угол (плоская оценка %1)</source>
        <translation>Equivalent angle (planar estimate %1)</translation>
    </message>
    <message>
        <source>Неравномерность (плоская оценка %1)</source>
        <translation>Fluctuation (planar estimate %1)</translation>
    </message>
    <message>
        <source>Крутильное возбуждение (плоская оценка %1)</source>
        <translation>Torsional excitation (planar estimate %1)</translation>
    </message>
    <message>
        <source>Инерционное возбуждение, ведущий конец (плоская оценка %1)</source>
        <translation>Inertia excitation, driving end (planar estimate %1)</translation>
    </message>
    <message>
        <source>Инерционное возбуждение, ведомый конец (плоская оценка %1)</source>
        <translation>Inertia excitation, driven end (planar estimate %1)</translation>
    </message>
    <message>
        <source>%1 (предел %2)</source>
        <translation>%1 (limit %2)</translation>
    </message>
    <message>
        <source>Неравномерность при оптимальной фазе</source>
        <translation>Fluctuation at the optimal phase</translation>
    </message>
    <message>
        <source>Итог: ошибка, расчёт не завершён</source>
        <translation>Result: error, the calculation did not finish</translation>
    </message>
    <message>
        <source>Итог: OK, все проверки выполнены</source>
        <translation>Result: OK, every check passed</translation>
    </message>
    <message>
        <source>Итог: NO, не выполнено: %1</source>
        <translation>Result: NO, failed: %1</translation>
    </message>
    <message>
        <source>углы шарниров не рассчитаны: %1 (длина Lsвар2, на которой взяты поперечные расстояния, равна нулю)</source>
        <translation>joint angles not calculated: %1 (the length Lsвар2 over which the offsets are measured is zero)</translation>
    </message>
    <message>
        <source>анализ карданной передачи не выполнен: %1</source>
        <translation>drive line analysis not run: %1</translation>
    </message>
    <message>
        <source>Разность углов шарниров BettaE не больше 3 град</source>
        <translation>Difference of the joint angles BettaE at most 3 deg</translation>
    </message>
    <message>
        <source>Длина вала по шарнирам от 460 до 1450 мм</source>
        <translation>Shaft length between the joints from 460 to 1450 mm</translation>
    </message>
    <message>
        <source>Угол шарнира 1 не меньше 1 град</source>
        <translation>Joint 1 angle at least 1 deg</translation>
    </message>
    <message>
        <source>Угол шарнира 1 не больше допустимого</source>
        <translation>Joint 1 angle at most the permissible angle</translation>
    </message>
    <message>
        <source>Крутильное возбуждение в пределе</source>
        <translation>Torsional excitation within its limit</translation>
    </message>
    <message>
        <source>Инерционное возбуждение ведущего конца в пределе</source>
        <translation>Inertia excitation of the driving end within its limit</translation>
    </message>
    <message>
        <source>Инерционное возбуждение ведомого конца в пределе</source>
        <translation>Inertia excitation of the driven end within its limit</translation>
    </message>
    <message>
        <source>Файл исходных данных %1 не открыт: %2</source>
        <translation>Input file %1 not opened: %2</translation>
    </message>
    <message>
        <source>Файл исходных данных %1 не разобран как JSON: ошибка в позиции %2 (%3)</source>
        <translation>Input file %1 is not valid JSON: error at position %2 (%3)</translation>
    </message>
    <message>
        <source>Файл исходных данных %1 должен содержать один объект JSON с полями таблицы Tab_Dannye</source>
        <translation>Input file %1 must hold one JSON object with the fields of the table Tab_Dannye</translation>
    </message>
    <message>
        <source>В файле исходных данных %1 неизвестное поле «%2»: поля — столбцы таблицы Tab_Dannye</source>
        <translation>Input file %1 has an unknown field “%2”: the fields are the columns of the table Tab_Dannye</translation>
    </message>
    <message>
        <source>В файле исходных данных %1 нет поля «%2»</source>
        <translation>Input file %1 lacks the field “%2”</translation>
    </message>
    <message>
        <source>Поле «%2» в файле исходных данных %1 — не число</source>
        <translation>Field “%2” in input file %1 is not a number</translation>
    </message>
    <message>
        <source>Поле «Model» в файле исходных данных %1 — не текст</source>
        <translation>Field “Model” in input file %1 is not a text</translation>
    </message>
    <message>
        <source>Оптимальная фаза (вилки по плоскостям изгиба: %1)</source>
        <translation>Optimal phase (yokes phased to the bending planes: %1)</translation>
    </message>
    <message>
        <source>Критическая частота вала: не хранится (набор не хранит ни передаточного числа КПП, ни диаметров трубы)</source>
        <translation>Critical shaft speed: not stored (a data set holds neither the gearbox ratio nor the tube diameters)</translation>
    </message>
    <message>
        <source>ведущий конец</source>
        <translation>driving end</translation>
    </message>
    <message>
        <source>ведомый конец</source>
        <translation>driven end</translation>
    </message>
    <message>
        <source>вал %1, %2</source>
        <translation>shaft %1, %2</translation>
    </message>
    <message>
        <source>Передача при расчётной нагрузке: шарниров %1, n = %2 мин⁻¹, фазы %3 град</source>
        <translation>Drive line at design height: %1 joints, n = %2 rpm, phases %3 deg</translation>
    </message>
    <message>
        <source>Рабочий угол шарнира %1 (плоскость изгиба %2 град)</source>
        <translation>Working angle of joint %1 (bending plane %2 deg)</translation>
    </message>
    <message>
        <source>Эквивалентный угол</source>
        <translation>Equivalent angle</translation>
    </message>
    <message>
        <source>Неравномерность (ωmax − ωmin)/ω1</source>
        <translation>Fluctuation (ωmax − ωmin)/ω1</translation>
    </message>
    <message>
        <source>Крутильное возбуждение</source>
        <translation>Torsional excitation</translation>
    </message>
    <message>
        <source>Инерционное возбуждение, %1</source>
        <translation>Inertia excitation, %1</translation>
    </message>
    <message>
        <source>Оптимальные фазы</source>
        <translation>Optimal phases</translation>
    </message>
    <message>
        <source>Неравномерность при оптимальных фазах</source>
        <translation>Fluctuation at the optimal phases</translation>
    </message>
    <message>
        <source>Неравномерность</source>
        <translation>Fluctuation</translation>
    </message>
    <message>
        <source>Рабочий угол шарнира %1</source>
        <translation>Working angle of joint %1</translation>
    </message>
    <message>
        <source>Ход шлицев (+ удлинение)</source>
        <translation>Slip (+ lengthening)</translation>
    </message>
    <message>
        <source>Ход подвески: сжатие %1 мм, отбой %2 мм, положений %3, поворот шестерни %4 от поворота рычага</source>
        <translation>Suspension travel: bump %1 mm, rebound %2 mm, %3 positions, pinion turn %4 of the arm&apos;s</translation>
    </message>
    <message>
        <source>%1 (наихудшее, ход %2 мм)</source>
        <translation>%1 (worst, travel %2 mm)</translation>
    </message>
    <message>
        <source>%1: вывод меняется при ходе %2 мм, при большем ходе %3</source>
        <translation>%1: the verdict changes at a travel of %2 mm, above it %3</translation>
    </message>
    <message>
        <source>Угол шестерни в передаче</source>
        <translation>Pinion angle of the line</translation>
    </message>
    <message>
        <source>Оптимальный угол шестерни (изменить на %1)</source>
        <translation>Optimal pinion angle (change by %1)</translation>
    </message>
    <message>
        <source>Наихудшее крутильное возбуждение при оптимальном угле</source>
        <translation>Worst torsional excitation at the optimal angle</translation>
    </message>
    <message>
        <source>Изгибные критические частоты: частей %1, рабочая частота %2 мин⁻¹</source>
        <translation>Bending critical speeds: %1 pieces, operating speed %2 rpm</translation>
    </message>
    <message>
        <source>Критическая частота %1 (%2 Гц), рабочая — %3 % её</source>
        <translation>Critical speed %1 (%2 Hz), the operating speed %3 % of it</translation>
    </message>
    <message>
        <source>, у её половины</source>
        <translation>, near its half</translation>
    </message>
    <message>
        <source>Допустимая рабочая частота (%1 первой)</source>
        <translation>Permissible operating speed (%1 of the first)</translation>
    </message>
    <message>
        <source>не расходуется</source>
        <translation>not consumed</translation>
    </message>
    <message>
        <source>Ресурс шарниров (B10): доли цикла в сумме %1</source>
        <translation>Joint life (B10): the cycle&apos;s shares add up to %1</translation>
    </message>
    <message>
        <source>ч</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Шарнир %1</source>
        <translation>Joint %1</translation>
    </message>
    <message>
        <source>Шарнир %1 (больше всего расходует точка %2, пиковый момент %3 Н·м)</source>
        <translation>Joint %1 (point %2 consumes most, peak torque %3 N·m)</translation>
    </message>
    <message>
        <source>Ресурс передачи</source>
        <translation>Life of the line</translation>
    </message>
    <message>
        <source>Ресурс передачи (шарнир %1)</source>
        <translation>Life of the line (joint %1)</translation>
    </message>
    <message>
        <source>Шарниры вместе (B10 последовательно)</source>
        <translation>The joints together (B10 in series)</translation>
    </message>
    <message>
        <source>В файле передачи %1 неизвестный ключ «%2» (здесь допустимы: %3)</source>
        <translation>Line file %1: unknown key “%2” (allowed here: %3)</translation>
    </message>
    <message>
        <source>В файле передачи %1 нет ключа «%2»</source>
        <translation>Line file %1: key “%2” is missing</translation>
    </message>
    <message>
        <source>объектом JSON</source>
        <translation>a JSON object</translation>
    </message>
    <message>
        <source>массивом JSON</source>
        <translation>a JSON array</translation>
    </message>
    <message>
        <source>числом</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>целым числом</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>true или false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>Значение «%2» в файле передачи %1 должно быть %3</source>
        <translation>Line file %1: “%2” must be %3</translation>
    </message>
    <message>
        <source>В файле передачи %1 передача задаётся либо валами («line.shafts»), либо шарнирами («line.joints»): одним из двух</source>
        <translation>Line file %1: the line is given either by its shafts (“line.shafts”) or by its joints (“line.joints”): one of the two</translation>
    </message>
    <message>
        <source>В файле передачи %1 «line.inputShaft» задаётся только с «line.joints»: при «line.shafts» первый вал — входной</source>
        <translation>Line file %1: “line.inputShaft” goes only with “line.joints”: with “line.shafts” the first shaft is the input shaft</translation>
    </message>
    <message>
        <source>Файл передачи %1 не открыт: %2</source>
        <translation>Line file %1 not opened: %2</translation>
    </message>
    <message>
        <source>Файл передачи %1 не разобран как JSON: строка %2, столбец %3: %4</source>
        <translation>Line file %1 is not valid JSON: line %2, column %3: %4</translation>
    </message>
    <message>
        <source>Файл передачи %1 должен содержать один объект JSON</source>
        <translation>Line file %1 must hold one JSON object</translation>
    </message>
    <message>
        <source>Передача не рассчитана: %1</source>
        <translation>Drive line not calculated: %1</translation>
    </message>
    <message>
        <source>Ход подвески не рассчитан: %1</source>
        <translation>Suspension travel not calculated: %1</translation>
    </message>
    <message>
        <source>Изгибные критические частоты не рассчитаны: %1</source>
        <translation>Bending critical speeds not calculated: %1</translation>
    </message>
    <message>
        <source>Ресурс шарниров не рассчитан: %1</source>
        <translation>Joint life not calculated: %1</translation>
    </message>
    <message>
        <source>Инерционное возбуждение на концах валов в пределе</source>
        <translation>Inertia excitation at the shaft ends within the limit</translation>
    </message>
    <message>
        <source>Крутильное возбуждение в пределе на всём ходе подвески</source>
        <translation>Torsional excitation within the limit over the whole suspension travel</translation>
    </message>
    <message>
        <source>Инерционное возбуждение в пределе на всём ходе подвески</source>
        <translation>Inertia excitation within the limit over the whole suspension travel</translation>
    </message>
    <message>
        <source>Ход шлицев в пределах их запаса</source>
        <translation>Slip within the slip joint&apos;s room</translation>
    </message>
    <message>
        <source>Рабочая частота не выше допустимой доли первой критической</source>
        <translation>Operating speed within the permissible share of the first critical speed</translation>
    </message>
    <message>
        <source>Не указано, что считать: --set NAME, --all, --input FILE.json или --line FILE.json (справка: kardval-calc --help)</source>
        <translation>Nothing to calculate is given: --set NAME, --all, --input FILE.json or --line FILE.json (help: kardval-calc --help)</translation>
    </message>
    <message>
        <source>--set, --all, --input и --line исключают друг друга (справка: kardval-calc --help)</source>
        <translation>--set, --all, --input and --line exclude each other (help: kardval-calc --help)</translation>
    </message>
    <message>
        <source>С --line база данных не читается: --folder и --password-stdin не указываются (справка: kardval-calc --help)</source>
        <translation>With --line no database is read: --folder and --password-stdin are not given (help: kardval-calc --help)</translation>
    </message>
</context>
<context>
    <name>KardvalDb</name>
    <message>
        <source>ожидается postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР[:ПОРТ]/БАЗА?sslrootcert=ФАЙЛ_ЦС[&amp;schema=СХЕМА]</source>
        <translation>expected postgresql://USER@HOST[:PORT]/DATABASE?sslrootcert=CA_FILE[&amp;schema=SCHEMA]</translation>
    </message>
    <message>
        <source>Адрес сервера не разобран (%1): %2</source>
        <translation>The server URL could not be read (%1): %2</translation>
    </message>
    <message>
        <source>Адрес сервера должен начинаться с postgresql://: %1</source>
        <translation>The server URL must begin with postgresql://: %1</translation>
    </message>
    <message>
        <source>Пароль в адресе сервера не принимается: он вводится с терминала или со стандартного ввода (--password-stdin)</source>
        <translation>A password in the server URL is not accepted: enter it at the terminal or give it on standard input (--password-stdin).</translation>
    </message>
    <message>
        <source>В адресе сервера не указан пользователь: %1</source>
        <translation>The server URL names no user: %1</translation>
    </message>
    <message>
        <source>В адресе сервера не указан сервер: %1</source>
        <translation>The server URL names no server: %1</translation>
    </message>
    <message>
        <source>Порт сервера должен быть числом от 1 до 65535: %1</source>
        <translation>The server&apos;s port must be a number from 1 to 65535: %1</translation>
    </message>
    <message>
        <source>В адресе сервера после сервера нужно имя базы данных: %1</source>
        <translation>The server URL needs the database name after the server: %1</translation>
    </message>
    <message>
        <source>В адресе сервера не должно быть части после «#»: %1</source>
        <translation>The server URL must have no part after “#”: %1</translation>
    </message>
    <message>
        <source>Параметр «%1» указан в адресе сервера дважды</source>
        <translation>The parameter “%1” is given twice in the server URL.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1» в адресе сервера: %2</source>
        <translation>Unknown parameter “%1” in the server URL: %2</translation>
    </message>
    <message>
        <source>В адресе сервера не указан файл сертификата центра сертификации (sslrootcert=ФАЙЛ_ЦС): без него сервер не проверить</source>
        <translation>The server URL names no certificate authority file (sslrootcert=CA_FILE): without it the server cannot be verified.</translation>
    </message>
    <message>
        <source>Имя схемы «%1» в адресе сервера недопустимо: только строчные латинские буквы, цифры и «_», не с цифры</source>
        <translation>The schema name “%1” in the server URL is not allowed: only lower-case Latin letters, digits and “_”, not starting with a digit.</translation>
    </message>
    <message>
        <source>Наборы с такими именами уже есть в базе назначения: %1 (замена — с параметром --replace)</source>
        <translation>The target database already holds data sets of these names: %1 (use --replace to replace them).</translation>
    </message>
    <message>
        <source>Кривая допустимого угла в базе назначения другая (замена — с параметром --replace)</source>
        <translation>The target database&apos;s permissible-angle curve differs (use --replace to replace it).</translation>
    </message>
    <message>
        <source>Параметр %1 указан дважды</source>
        <translation>The option %1 is given twice.</translation>
    </message>
    <message>
        <source>После %1 нужно значение (справка: kardval-db --help)</source>
        <translation>%1 needs a value (help: kardval-db --help).</translation>
    </message>
    <message>
        <source>Пароль в командной строке не принимается: он вводится с терминала или со стандартного ввода (--password-stdin)</source>
        <translation>A password on the command line is not accepted: enter it at the terminal or give it on standard input (--password-stdin).</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1» (справка: kardval-db --help)</source>
        <translation>Unknown option “%1” (help: kardval-db --help).</translation>
    </message>
    <message>
        <source>Не указана команда: kardval-db copy … (справка: kardval-db --help)</source>
        <translation>No command given: kardval-db copy … (help: kardval-db --help).</translation>
    </message>
    <message>
        <source>Нужны --from и --to: папка программы и адрес сервера (справка: kardval-db --help)</source>
        <translation>Both --from and --to are needed: the runtime folder and the server URL (help: kardval-db --help).</translation>
    </message>
    <message>
        <source>Копировать можно только между папкой программы и сервером: одно из --from и --to — папка, другое — адрес postgresql://…</source>
        <translation>Copying works only between a runtime folder and a server: one of --from and --to is a folder, the other a postgresql://… URL.</translation>
    </message>
    <message>
        <source>Пароль пользователя %1 на сервере %2: </source>
        <translation>Password of user %1 on server %2: </translation>
    </message>
    <message>
        <source>Папка программы не найдена: %1</source>
        <translation>Runtime folder not found: %1</translation>
    </message>
    <message>
        <source>В папке программы нет базы данных %1</source>
        <translation>The runtime folder holds no database %1</translation>
    </message>
    <message>
        <source>База данных %1 не создана: %2</source>
        <translation>The database %1 was not created: %2</translation>
    </message>
    <message>
        <source>Пароль сервера не введён: нет терминала (пароль можно подать на стандартный ввод с --password-stdin)</source>
        <translation>No server password was entered: there is no terminal (the password can be given on standard input with --password-stdin).</translation>
    </message>
    <message>
        <source>База данных %1 не открыта: %2</source>
        <translation>The database %1 did not open: %2</translation>
    </message>
    <message>
        <source>Нет соединения с сервером %1: %2</source>
        <translation>No connection to server %1: %2</translation>
    </message>
    <message>
        <source>Ничего не скопировано: %1</source>
        <translation>Nothing was copied: %1</translation>
    </message>
    <message>
        <source>Ничего не скопировано</source>
        <translation>Nothing was copied.</translation>
    </message>
    <message>
        <source>Скопировано наборов: %1 (заменено: %2); кривая допустимого угла скопирована</source>
        <translation>Data sets copied: %1 (replaced: %2); permissible-angle curve copied.</translation>
    </message>
    <message>
        <source>Скопировано наборов: %1 (заменено: %2); кривая допустимого угла уже та же</source>
        <translation>Data sets copied: %1 (replaced: %2); permissible-angle curve already the same.</translation>
    </message>
    <message>
        <source>… и ещё %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Адрес сервера не разобран: %1</source>
        <translation>The server URL could not be read: %1.</translation>
    </message>
    <message>
        <source>Имена наборов с символом NUL или с байтами не в кодировке UTF-8 нельзя сохранить без изменения: %1 (переименуйте эти наборы)</source>
        <translation>Data set names holding a NUL character or bytes that are not UTF-8 cannot be stored unchanged: %1 (rename these sets).</translation>
    </message>
    <message>
        <source>Наборы с бесконечными или неопределёнными значениями (Infinity, NaN) не копируются: %1</source>
        <translation>Data sets holding infinite or undefined values (Infinity, NaN) are not copied: %1.</translation>
    </message>
    <message>
        <source>Кривая допустимого угла с бесконечными или неопределёнными значениями (Infinity, NaN) не копируется (%1)</source>
        <translation>A permissible-angle curve holding infinite or undefined values (Infinity, NaN) is not copied (%1).</translation>
    </message>
    <message>
        <source>--password-stdin и --password-from-env вместе не указываются: пароль берётся либо со стандартного ввода, либо из окружения</source>
        <translation>--password-stdin and --password-from-env cannot be given together: the password is taken either from standard input or from the environment.</translation>
    </message>
    <message>
        <source>Неизвестная команда «%1»: есть copy и migrate (справка: kardval-db --help)</source>
        <translation>Unknown command “%1”: there are copy and migrate (help: kardval-db --help)</translation>
    </message>
    <message>
        <source>Команде migrate нужен только --to с адресом сервера postgresql://… (справка: kardval-db --help)</source>
        <translation>The migrate command takes only --to with a server URL postgresql://… (help: kardval-db --help)</translation>
    </message>
    <message>
        <source>Таблицы на сервере %1 не обновлены: %2</source>
        <translation>The tables on the server %1 were not upgraded: %2</translation>
    </message>
    <message>
        <source>Таблицы программы в схеме «%1» уже версии %2: ничего не изменено</source>
        <translation>The program&apos;s tables in the schema “%1” are already version %2: nothing changed</translation>
    </message>
    <message>
        <source>Таблицы программы в схеме «%1» созданы: версия %2</source>
        <translation>The program&apos;s tables in the schema “%1” were made: version %2</translation>
    </message>
    <message>
        <source>Таблицы программы в схеме «%1» обновлены с версии %2 до версии %3</source>
        <translation>The program&apos;s tables in the schema “%1” were upgraded from version %2 to version %3</translation>
    </message>
</context>
<context>
    <name>KardvalPassword</name>
    <message>
        <source>Не удалось открыть %1: %2</source>
        <translation>Could not open %1: %2</translation>
    </message>
    <message>
        <source>Новый пароль: </source>
        <translation>New password: </translation>
    </message>
    <message>
        <source>Ещё раз: </source>
        <translation>Once more: </translation>
    </message>
    <message>
        <source>Пароли не совпадают; файл не изменён.</source>
        <translation>The passwords differ; the file is unchanged.</translation>
    </message>
    <message>
        <source>Пустой пароль не принимается; файл не изменён.</source>
        <translation>An empty password is not accepted; the file is unchanged.</translation>
    </message>
    <message>
        <source>Пароль не изменён: %1</source>
        <translation>Password not changed: %1</translation>
    </message>
    <message>
        <source>Файл не открывается новым паролем: %1</source>
        <translation>The file does not open with the new password: %1</translation>
    </message>
    <message>
        <source>Файл зашифрован новым паролем, но настройка не записана: впишите его в %1 (%2).</source>
        <translation>The file is encrypted with the new password, but the setting was not written: enter it in %1 (%2).</translation>
    </message>
    <message>
        <source>Пароль базы данных изменён.</source>
        <translation>Database password changed.</translation>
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
    <name>Report</name>
    <message>
        <source>Не удалось снять изображение № %1 для отчёта: отчёт не сохранён.</source>
        <translation>Picture no. %1 for the report could not be taken: the report was not saved.</translation>
    </message>
    <message>
        <source>Не удалось снять изображение вкладки «%1»: отчёт не сохранён.</source>
        <translation>The picture of the “%1” tab could not be taken: the report was not saved.</translation>
    </message>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;: %2</source>
        <translation>Could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>日期： %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Не удалось составить документ &quot;%1&quot;: %2</source>
        <translation>Could not compose the document “%1”: %2</translation>
    </message>
    <message>
        <source>Не удалось составить документ &quot;%1&quot;</source>
        <translation>Could not compose the document “%1”</translation>
    </message>
    <message>
        <source>Bv1= %1 grad</source>
        <translation>Bv1= %1 deg</translation>
    </message>
    <message>
        <source>Bh1= %1 grad</source>
        <translation>Bh1= %1 deg</translation>
    </message>
    <message>
        <source>Bres1= %1 grad</source>
        <translation>Bres1= %1 deg</translation>
    </message>
    <message>
        <source>% W 1 от W 2=</source>
        <translation>W2 as % of W1=</translation>
    </message>
    <message>
        <source>% W1 от W2=0</source>
        <translation>W2 as % of W1=0</translation>
    </message>
    <message>
        <source>% W1 от W2=%1%</source>
        <translation>W2 as % of W1=%1%</translation>
    </message>
</context>
<context>
    <name>ServerWait</name>
    <message>
        <source>Ожидание сервера</source>
        <translation>Waiting for the server</translation>
    </message>
    <message>
        <source>Отменить ожидание</source>
        <translation>Stop waiting</translation>
    </message>
    <message numerus="yes">
        <source>Сервер не ответил за %n с. Ожидание продолжается; его можно отменить: начатое действие тогда не выполняется.</source>
        <translation>
            <numerusform>The server has not answered for %n s. The wait goes on; it can be stopped, and the action begun is then not done.</numerusform>
            <numerusform>The server has not answered for %n s. The wait goes on; it can be stopped, and the action begun is then not done.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Настройка %1 не сохранена: файл настроек %2 не записан.</source>
        <translation>The setting %1 was not saved: the settings file %2 could not be written.</translation>
    </message>
</context>
<context>
    <name>StaleMark</name>
    <message>
        <source>Исходные данные изменены после расчёта: нажмите «Расчитать».</source>
        <translation>The input data changed after the calculation: press “Calculate”.</translation>
    </message>
</context>
<context>
    <name>StlReader</name>
    <message>
        <source>Файл модели &quot;%1&quot; повреждён: %2</source>
        <translation>Model file “%1” is damaged: %2</translation>
    </message>
    <message>
        <source>Файл модели &quot;%1&quot; обрезан: %2</source>
        <translation>Model file “%1” is truncated: %2</translation>
    </message>
    <message>
        <source>Файл модели &quot;%1&quot; слишком велик: %2</source>
        <translation>Model file “%1” is too large: %2</translation>
    </message>
    <message>
        <source>Файл модели &quot;%1&quot; не является файлом STL: это не текст, начинающийся с &quot;solid&quot;, и не двоичная модель.</source>
        <translation>Model file “%1” is not an STL file: it is neither text beginning with &quot;solid&quot; nor a binary model.</translation>
    </message>
    <message>
        <source>&quot;solid имя&quot;</source>
        <translation>&quot;solid name&quot;</translation>
    </message>
    <message>
        <source>треугольник %1 содержит нечисловое или бесконечное значение.</source>
        <translation>triangle %1 holds a value that is not a number or is infinite.</translation>
    </message>
    <message>
        <source>строка %1: ожидалось %2.</source>
        <translation>line %1: %2 expected.</translation>
    </message>
    <message>
        <source>после строки %1 нет &quot;endsolid&quot;.</source>
        <translation>no &quot;endsolid&quot; after line %1.</translation>
    </message>
    <message>
        <source>&quot;solid имя&quot; или конец файла</source>
        <translation>&quot;solid name&quot; or the end of the file</translation>
    </message>
    <message>
        <source>больше %1 треугольников.</source>
        <translation>more than %1 triangles.</translation>
    </message>
    <message>
        <source>%1 треугольников (допустимо не более %2).</source>
        <translation>%1 triangles (at most %2 allowed).</translation>
    </message>
    <message>
        <source>Файл модели &quot;%1&quot; пуст.</source>
        <translation>Model file “%1” is empty.</translation>
    </message>
    <message>
        <source>%1 байт (допустимо не более %2).</source>
        <translation>%1 bytes (at most %2 allowed).</translation>
    </message>
    <message>
        <source>заявлено треугольников: %1 (%2 байт), а в файле %3 байт.</source>
        <translation>%1 triangles declared (%2 bytes), but the file has %3 bytes.</translation>
    </message>
    <message>
        <source>в нём %1 байт, меньше 84-байтного заголовка двоичного STL.</source>
        <translation>it has %1 bytes, fewer than the 84-byte header of a binary STL.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл модели &quot;%1&quot;.</source>
        <translation>Could not open the model file “%1”.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл модели &quot;%1&quot;.</source>
        <translation>Could not read the model file “%1”.</translation>
    </message>
    <message>
        <source>больше %1 байт.</source>
        <translation>more than %1 bytes.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Наборы исходных данных не открыты</source>
        <translation>The input data sets are not open</translation>
    </message>
    <message>
        <source>Таблица допустимых углов не открыта</source>
        <translation>The permissible-angle table is not open</translation>
    </message>
    <message>
        <source>В файле базы нет нужной таблицы или столбца: %1.</source>
        <translation>The database file lacks a table or column the program needs: %1.</translation>
    </message>
    <message>
        <source>Не найден файл базы: %1.</source>
        <translation>Database file not found: %1.</translation>
    </message>
    <message>
        <source>Это не файл базы данных: %1.</source>
        <translation>This is not a database file: %1.</translation>
    </message>
    <message>
        <source>Нет права чтения файла базы данных: %1.</source>
        <translation>No permission to read the database file: %1.</translation>
    </message>
    <message>
        <source>Файл базы данных занят другой программой: %1.</source>
        <translation>The database file is in use by another program: %1.</translation>
    </message>
    <message>
        <source>Неверный пароль базы данных, или файл не является базой данных: %1.</source>
        <translation>Wrong database password, or the file is not a database: %1.</translation>
    </message>
    <message>
        <source>Не удаётся открыть файл базы данных: %1.</source>
        <translation>The database file cannot be opened: %1.</translation>
    </message>
    <message>
        <source>Неверный пароль базы данных, или файл не является базой данных</source>
        <translation>Wrong database password, or the file is not a database</translation>
    </message>
    <message>
        <source>Файл базы данных занят другой программой. Повторите попытку позже</source>
        <translation>The database file is in use by another program. Try again later</translation>
    </message>
    <message>
        <source>Нет права чтения файла базы данных</source>
        <translation>No permission to read the database file</translation>
    </message>
    <message>
        <source>Файл базы данных не удаётся открыть</source>
        <translation>The database file cannot be opened</translation>
    </message>
    <message>
        <source>Ошибка базы данных</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Нет права доступа к папке базы данных: %1</source>
        <translation>No permission to access the database folder: %1</translation>
    </message>
    <message>
        <source>Файл базы данных не найден: %1</source>
        <translation>Database file not found: %1</translation>
    </message>
    <message>
        <source>Это не файл базы данных: %1</source>
        <translation>This is not a database file: %1</translation>
    </message>
    <message>
        <source>Нет права чтения файла базы данных: %1</source>
        <translation>No permission to read the database file: %1</translation>
    </message>
    <message>
        <source>База данных не открыта</source>
        <translation>The database is not open</translation>
    </message>
    <message>
        <source>Новый пароль пуст</source>
        <translation>The new password is empty</translation>
    </message>
    <message>
        <source>Файл базы данных открыт только для чтения: изменения не записаны.</source>
        <translation>The database file is open read-only: the changes were not written.</translation>
    </message>
    <message>
        <source>Файл уже существует: %1</source>
        <translation>The file already exists: %1</translation>
    </message>
    <message>
        <source>Не удаётся создать папку %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Не удаётся создать %1: %2</source>
        <translation>Cannot create %1: %2</translation>
    </message>
    <message>
        <source>Начальные данные не записаны: %1</source>
        <translation>The initial data were not written: %1</translation>
    </message>
    <message>
        <source>Не удаётся закрыть новый файл базы данных</source>
        <translation>Cannot close the new database file</translation>
    </message>
    <message>
        <source>такое число столбец не вмещает</source>
        <translation>the column cannot hold such a number</translation>
    </message>
    <message>
        <source>нужно число</source>
        <translation>a number is needed</translation>
    </message>
    <message>
        <source>Значение «%1» не подходит для столбца «%2»: %3.</source>
        <translation>The value “%1” does not suit the column “%2”: %3.</translation>
    </message>
    <message>
        <source>Строки %1 нет (строки 1..%2)</source>
        <translation>There is no row %1 (rows 1..%2)</translation>
    </message>
    <message>
        <source>«%1» — не число (поле %2)</source>
        <translation>“%1” is not a number (field %2)</translation>
    </message>
    <message>
        <source>В поле %1 не число</source>
        <translation>Field %1 holds no number</translation>
    </message>
    <message>
        <source>Значение поля %1 вне диапазона целых чисел</source>
        <translation>The value of field %1 is beyond the range of integers</translation>
    </message>
    <message>
        <source>В запросе нет полей</source>
        <translation>The query has no fields</translation>
    </message>
    <message>
        <source>Номер строки (ID) назначает база данных</source>
        <translation>The row number (ID) is assigned by the database</translation>
    </message>
    <message>
        <source>У строки нет номера (ID)</source>
        <translation>The row has no number (ID)</translation>
    </message>
    <message>
        <source>Строки больше нет в таблице: её удалила другая программа. Изменения не записаны</source>
        <translation>The row is no longer in the table: another program deleted it. The changes were not written</translation>
    </message>
    <message>
        <source>Поле «%1» не найдено</source>
        <translation>Field “%1” not found</translation>
    </message>
    <message>
        <source>Запрос не открыт</source>
        <translation>The query is not open</translation>
    </message>
    <message>
        <source>В запросе нет текущей строки</source>
        <translation>The query has no current row</translation>
    </message>
    <message>
        <source>%1 вне правки или вставки строки</source>
        <translation>%1 outside the editing or insertion of a row</translation>
    </message>
    <message>
        <source>Запрос только для чтения</source>
        <translation>The query is read-only</translation>
    </message>
    <message>
        <source>Файл базы данных занят другой программой. Повторите попытку, когда она закончит запись.</source>
        <translation>The database file is in use by another program. Try again when it has finished writing.</translation>
    </message>
    <message>
        <source>Нет права записи в папку базы данных «%1» или в её файл: изменения не записаны. Проверьте права доступа к папке.</source>
        <translation>No permission to write to the database folder “%1” or to its file: the changes were not written. Check the folder&apos;s access rights.</translation>
    </message>
    <message>
        <source>На диске с базой данных нет места: изменения не записаны.</source>
        <translation>The disk holding the database is full: the changes were not written.</translation>
    </message>
    <message>
        <source>Ошибка чтения или записи файла базы данных.</source>
        <translation>Error reading or writing the database file.</translation>
    </message>
    <message>
        <source>Неверный пароль базы данных, или файл не является базой данных.</source>
        <translation>Wrong database password, or the file is not a database.</translation>
    </message>
    <message>
        <source>Файл базы данных повреждён.</source>
        <translation>The database file is damaged.</translation>
    </message>
    <message>
        <source>База данных не приняла значения.</source>
        <translation>The database did not accept the values.</translation>
    </message>
    <message>
        <source>Ошибка в запросе к базе данных.</source>
        <translation>Error in a query to the database.</translation>
    </message>
    <message>
        <source>Ошибка базы данных.</source>
        <translation>Database error.</translation>
    </message>
    <message>
        <source>Пустой запрос</source>
        <translation>Empty query</translation>
    </message>
    <message>
        <source>Запрос должен состоять из одной команды</source>
        <translation>A query must consist of one statement</translation>
    </message>
    <message>
        <source>Неверное число параметров запроса</source>
        <translation>Wrong number of query parameters</translation>
    </message>
    <message>
        <source>Сервер «%1» не найден: проверьте имя сервера.</source>
        <translation>Server “%1” was not found: check the server&apos;s name.</translation>
    </message>
    <message>
        <source>Сервер %1 не поддерживает шифрование (TLS), а без него соединение не устанавливается.</source>
        <translation>Server %1 does not offer encryption (TLS), and no connection is made without it.</translation>
    </message>
    <message>
        <source>Сертификат сервера %1 не подтверждён файлом центра сертификации «%2»: соединение не установлено. Проверьте файл и имя сервера.</source>
        <translation>The certificate of server %1 is not confirmed by the certificate authority file “%2”: no connection was made. Check the file and the server&apos;s name.</translation>
    </message>
    <message>
        <source>Сервер %1 не отвечает: сервер PostgreSQL не запущен, или порт закрыт.</source>
        <translation>Server %1 does not answer: the PostgreSQL server is not running, or the port is closed.</translation>
    </message>
    <message>
        <source>Сервер %1 не принял имя пользователя «%2» или пароль.</source>
        <translation>Server %1 did not accept the user name “%2” or the password.</translation>
    </message>
    <message>
        <source>Сервер %1 не допускает пользователя «%2» к базе «%3».</source>
        <translation>Server %1 does not admit user “%2” to database “%3”.</translation>
    </message>
    <message>
        <source>Не удалось подключиться к серверу %1.</source>
        <translation>Could not connect to server %1.</translation>
    </message>
    <message>
        <source>Нет соединения с сервером PostgreSQL.</source>
        <translation>There is no connection to the PostgreSQL server.</translation>
    </message>
    <message>
        <source>Соединение с сервером PostgreSQL потеряно: работа продолжается с тем, что уже прочитано; следующее действие подключится снова.</source>
        <translation>The connection to the PostgreSQL server was lost: work goes on with what was already read; the next action connects again.</translation>
    </message>
    <message>
        <source>Сервер PostgreSQL отклонил запрос.</source>
        <translation>The PostgreSQL server refused the statement.</translation>
    </message>
    <message>
        <source>Набор «%1» изменён или удалён на сервере.</source>
        <translation>The data set “%1” was changed or deleted on the server.</translation>
    </message>
    <message>
        <source>На сервере нет схемы «%1» в базе «%2».</source>
        <translation>The server has no schema “%1” in the database “%2”.</translation>
    </message>
    <message>
        <source>Пароль пользователя сервера меняет администратор сервера PostgreSQL.</source>
        <translation>A server user&apos;s password is changed by the PostgreSQL server&apos;s administrator.</translation>
    </message>
    <message>
        <source>Ваша роль на сервере PostgreSQL позволяет только читать: наборы данных можно загружать и рассчитывать, но не сохранять и не править. Изменения не записаны.</source>
        <translation>Your role on the PostgreSQL server may only read: data sets can be loaded and calculated, but not saved or edited. Nothing was written.</translation>
    </message>
    <message>
        <source>Сервер %1 не ответил за %2 с: он перегружен или завис, или связь с ним прервана. Повторите позже.</source>
        <translation>Server %1 did not answer within %2 s: it is overloaded or hung, or the connection to it is broken. Try again later.</translation>
    </message>
    <message>
        <source>Данные заняты другой программой дольше %1 с: запрос отменён, ничего не изменено. Повторите позже.</source>
        <translation>The data has been held by another program for longer than %1 s: the request was cancelled, nothing was changed. Try again later.</translation>
    </message>
    <message>
        <source>Сервер PostgreSQL не выполнил запрос за %1 с: запрос отменён, ничего не изменено. Повторите позже.</source>
        <translation>The PostgreSQL server did not carry out the request within %1 s: the request was cancelled, nothing was changed. Try again later.</translation>
    </message>
    <message>
        <source>Набор «%1» не загружен: в поле %2 хранится не число (%3). Исправьте значение в таблице наборов.</source>
        <translation>The data set “%1” was not loaded: the field %2 holds no number (%3). Correct the value in the table of data sets.</translation>
    </message>
    <message>
        <source>Набор исходных данных «%1» не найден.</source>
        <translation>The data set “%1” was not found.</translation>
    </message>
    <message>
        <source>Набор «%1» не сохранён: в имени есть символ, который нельзя сохранить (нулевой или неполный). Исправьте имя.</source>
        <translation>The data set “%1” was not saved: its name holds a character that cannot be stored (a null or incomplete one). Correct the name.</translation>
    </message>
    <message>
        <source>Набор исходных данных «%1» уже есть в базе.</source>
        <translation>The data set “%1” is already stored in the database.</translation>
    </message>
    <message>
        <source>В схеме «%1» на сервере ещё нет таблиц программы: их создаёт администратор базы командой kardval-db migrate.</source>
        <translation>The schema “%1” on the server has no tables of the program yet: the database administrator makes them with the command kardval-db migrate.</translation>
    </message>
    <message>
        <source>Таблицы программы в схеме «%1» на сервере версии %2, а этой программе нужна версия %3: их обновляет администратор базы командой kardval-db migrate.</source>
        <translation>The program&apos;s tables in the schema “%1” on the server are version %2, and this program needs version %3: the database administrator upgrades them with the command kardval-db migrate.</translation>
    </message>
    <message>
        <source>Ожидание сервера %1 отменено: запрос прерван, его изменения не сохранены. Следующее действие подключится снова.</source>
        <translation>Waiting for the server %1 was stopped: the request was broken off, and its changes were not stored. The next action connects again.</translation>
    </message>
    <message>
        <source>Сервер %1 не ответил за %2 с: запрос прерван, его изменения не сохранены. Следующее действие подключится снова.</source>
        <translation>The server %1 did not answer within %2 s: the request was broken off, and its changes were not stored. The next action connects again.</translation>
    </message>
    <message>
        <source>Подключение к серверу %1 отменено.</source>
        <translation>Connecting to the server %1 was stopped.</translation>
    </message>
    <message>
        <source>Сертификат сервера %1 просрочен: он действовал с %2 по %3. Соединение не установлено; администратор сервера должен выпустить новый сертификат.</source>
        <translation>The certificate of the server %1 has expired: it was valid from %2 to %3. No connection was made; the server&apos;s administrator must issue a new certificate.</translation>
    </message>
    <message>
        <source>Сертификат сервера %1 ещё не действует: он действует с %2 по %3. Соединение не установлено; проверьте часы этого компьютера и сервера.</source>
        <translation>The certificate of the server %1 is not valid yet: it is valid from %2 to %3. No connection was made; check the clocks of this computer and of the server.</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>На сервере есть наборы с одинаковыми именами (без учёта регистра): %1. Переименуйте или удалите лишние и повторите обновление таблиц.</source>
        <translation>The server holds data sets of the same name (letter case ignored): %1. Rename or delete the extra ones and upgrade the tables again.</translation>
    </message>
    <message>
        <source>Пользователь не может создавать и обновлять таблицы программы: это делает администратор базы, член роли — владельца схемы.</source>
        <translation>This user may not make or upgrade the program&apos;s tables: that is the database administrator&apos;s step, as a member of the role that owns the schema.</translation>
    </message>
</context>
<context>
    <name>SuspensionTravel</name>
    <message>
        <source>Линия не может занять положение на ходе подвески (рычаг не достаёт или шарнир изгибается на 90° и более)</source>
        <translation>The line cannot take a position of the suspension travel (the arm does not reach it, or a joint bends by 90° or more)</translation>
    </message>
    <message>
        <source>Длина последнего вала должна быть больше нуля</source>
        <translation>The last shaft&apos;s length must be greater than zero</translation>
    </message>
    <message>
        <source>Ось качания рычага должна отстоять от шарнира моста</source>
        <translation>The arm&apos;s pivot must lie away from the axle&apos;s joint</translation>
    </message>
    <message>
        <source>Ход сжатия и отбоя не может быть отрицательным, положений — от 2 до 1001</source>
        <translation>Bump and rebound travel cannot be negative, positions from 2 to 1001</translation>
    </message>
    <message>
        <source>Передаточное отношение поворота, запас шлицевого соединения и диапазон поиска угла должны быть числами (запас — не отрицательным, диапазон — до 45°)</source>
        <translation>The pinion&apos;s turn ratio, the slip joint&apos;s room and the angle search range must be numbers (the room not negative, the range up to 45°)</translation>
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
    <message>
        <source>Загрузить заново</source>
        <translation>Load again</translation>
    </message>
    <message>
        <source>Сохранить под новым именем</source>
        <translation>Save under a new name</translation>
    </message>
    <message>
        <source>Набор исходных данных «%1» удалён на сервере другим пользователем после того, как был загружен.<byte value="xd"/>Введённые значения не записаны. Сохранить их под новым именем?</source>
        <translation>The data set “%1” was deleted on the server by another user after it was loaded.<byte value="xd"/>The values entered were not written. Save them under a new name?</translation>
    </message>
    <message>
        <source>Набор исходных данных «%1» изменён на сервере другим пользователем после того, как был загружен.<byte value="xd"/>Введённые значения не записаны. Загрузить набор заново (введённые значения будут заменены) или сохранить их под новым именем?</source>
        <translation>The data set “%1” was changed on the server by another user after it was loaded.<byte value="xd"/>The values entered were not written. Load the set again (the values entered will be replaced) or save them under a new name?</translation>
    </message>
    <message>
        <source>Новое имя набора исходных данных:</source>
        <translation>New name of the data set:</translation>
    </message>
    <message>
        <source>%1 (копия)</source>
        <translation>%1 (copy)</translation>
    </message>
    <message>
        <source>Источник данных...</source>
        <translation>Data source...</translation>
    </message>
    <message>
        <source>отчёт</source>
        <translation>report</translation>
    </message>
    <message>
        <source>Набор исходных данных без названия</source>
        <translation>Untitled data set</translation>
    </message>
    <message>
        <source>Набор исходных данных «%1»</source>
        <translation>Data set “%1”</translation>
    </message>
    <message>
        <source>%1    Версия программы %2</source>
        <translation>%1    Program version %2</translation>
    </message>
    <message>
        <source>Сервер PostgreSQL %1:%2, база %3, схема %4, пользователь %5</source>
        <translation>PostgreSQL server %1:%2, database %3, schema %4, user %5</translation>
    </message>
    <message>
        <source> — только чтение</source>
        <translation> — read only</translation>
    </message>
    <message>
        <source> — чтение и запись</source>
        <translation> — read and write</translation>
    </message>
    <message>
        <source>Файл %1</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Рассчитать: %1</source>
        <translation>Calculate: %1</translation>
    </message>
    <message>
        <source>Выбор источника данных не сохранён в файле настроек %1: он действует, пока программа открыта, а при следующем запуске будет прежним.</source>
        <translation>The choice of the data source was not saved in the settings file %1: it holds while the program is open, and the next start will use the earlier one.</translation>
    </message>
    <message>
        <source>Пределы возбуждений не сохранены в файле настроек %1: они действуют, пока программа открыта, а при следующем запуске будут прежними.</source>
        <translation>The excitation limits were not saved in the settings file %1: they apply while the program is open and will be the old ones at the next start.</translation>
    </message>
    <message>
        <source>Папка отчёта не запомнена: файл настроек %1 не записан.</source>
        <translation>The report&apos;s folder was not remembered: the settings file %1 could not be written.</translation>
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
        <translation>W2 versus W1</translation>
    </message>
    <message>
        <source>Данные расчётные:</source>
        <translation>Calculated data:</translation>
    </message>
    <message>
        <source>% W 1 от W 2=</source>
        <translation>W2 as % of W1=</translation>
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
    <message>
        <source>скорости шарнира</source>
        <translation>joint speeds</translation>
    </message>
    <message>
        <source>Исходные данные изменены после расчёта: углы и скорости шарнира — прежнего расчёта. Нажмите «Расчитать» на вкладках расчёта.</source>
        <translation>The input data changed after the calculation: the joint&apos;s angles and speeds are those of the earlier run. Press “Calculate” on the calculation tabs.</translation>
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
        <source>входной вал</source>
        <translation>input shaft</translation>
    </message>
    <message>
        <source>вал %1</source>
        <translation>shaft %1</translation>
    </message>
    <message>
        <source>Взять углы расчёта</source>
        <translation>Take the angles run</translation>
    </message>
    <message>
        <source>Заменить введённую передачу двухшарнирной передачей последнего расчёта углов (схема 1); фазы — 0</source>
        <translation>Replace the line entered by the two-joint line of the last angles run (scheme 1); phases 0</translation>
    </message>
    <message>
        <source>анализ передачи</source>
        <translation>drive line analysis</translation>
    </message>
    <message>
        <source>анализ передачи — скорости валов</source>
        <translation>drive line analysis — shaft speeds</translation>
    </message>
    <message>
        <source>анализ передачи — ускорение выходного вала</source>
        <translation>drive line analysis — output shaft acceleration</translation>
    </message>
    <message>
        <source>Углы введены вручную; новый расчёт: Bres2= %1, Bres1= %2</source>
        <translation>Entered by hand; a new angles run: Bres2= %1, Bres1= %2</translation>
    </message>
    <message>
        <source>Из расчёта углов: шарнир 1 — конец G, Bres2= %1; шарнир 2 — конец A, Bres1= %2 град</source>
        <translation>From the angles run: joint 1 = end G, Bres2= %1; joint 2 = end A, Bres1= %2 deg</translation>
    </message>
    <message>
        <source>«Точно» — пространственная кинематика всех крестовых шарниров при заданных фазах, без упрощений.
«Плоская оценка» — формулы малых углов: βE = √|β1² − β2² + β3² − β4²| при вилках, повёрнутых по плоскостям изгиба, крутильное ≈ ω²·βэфф², инерционное ≈ ω²·β² шарнира у опоры.
Крутильное возбуждение — наибольшее угловое ускорение выходного вала; инерционное — наибольшее ускорение промежуточного вала от шарнира у каждого его конца.
Неравномерность — (ωmax − ωmin)/ω1 выходного вала.
Три последние строки: «Точно» — оптимальные фазы (наименьшая неравномерность) и величины при них,
«Плоская оценка» — вилки, повёрнутые по плоскостям изгиба, и βE², βE при них (не оптимум).</source>
        <translation>“Exact” — the spatial kinematics of all cross joints at the given phasing, without simplification.
“Planar estimate” — the small-angle formulas: βE = √|β1² − β2² + β3² − β4²| with the yokes turned to the bending planes, torsional ≈ ω²·βeff², inertia ≈ ω²·β² of the joint at the bearing.
Torsional excitation — the largest angular acceleration of the output shaft; inertia excitation — the largest acceleration of an intermediate shaft from the joint at each of its ends.
Non-uniformity — (ωmax − ωmin)/ω1 of the output shaft.
The last three rows: “Exact” — the optimal phases (least non-uniformity) and the figures at them,
“Planar estimate” — the yokes phased to the bending planes, and βE², βE there (no optimum).</translation>
    </message>
    <message>
        <source>Фаза: оптимальная | по плоскостям изгиба, град</source>
        <translation>Phase: optimal | to the bending planes, deg</translation>
    </message>
    <message>
        <source>Неравномерность при этой фазе</source>
        <translation>Non-uniformity at this phase</translation>
    </message>
    <message>
        <source>Эквивалентный угол при этой фазе, град</source>
        <translation>Equivalent angle at this phase, deg</translation>
    </message>
    <message>
        <source>Фазы: оптимальные | по плоскостям изгиба, град</source>
        <translation>Phases: optimal | to the bending planes, deg</translation>
    </message>
    <message>
        <source>Неравномерность при этих фазах</source>
        <translation>Non-uniformity at these phases</translation>
    </message>
    <message>
        <source>Эквивалентный угол при этих фазах, град</source>
        <translation>Equivalent angle at these phases, deg</translation>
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
    <message>
        <source>допустимый угол</source>
        <translation>permissible angle</translation>
    </message>
    <message>
        <source>допустимые углы</source>
        <translation>permissible angles</translation>
    </message>
</context>
<context>
    <name>TabBending</name>
    <message>
        <source>Вал по частям (от КП к мосту)</source>
        <translation>The shaft by pieces (gearbox to axle)</translation>
    </message>
    <message>
        <source>L
мм</source>
        <translation>L
mm</translation>
    </message>
    <message>
        <source>D
мм</source>
        <translation>D
mm</translation>
    </message>
    <message>
        <source>стенка
мм</source>
        <translation>wall
mm</translation>
    </message>
    <message>
        <source>E
ГПа</source>
        <translation>E
GPa</translation>
    </message>
    <message>
        <source>ρ
кг/м³</source>
        <translation>ρ
kg/m³</translation>
    </message>
    <message>
        <source>m спереди
кг</source>
        <translation>m front
kg</translation>
    </message>
    <message>
        <source>m сзади
кг</source>
        <translation>m rear
kg</translation>
    </message>
    <message>
        <source>Длина части между центрами её шарниров</source>
        <translation>The piece&apos;s length between its joints&apos; centres</translation>
    </message>
    <message>
        <source>Наружный диаметр трубы</source>
        <translation>The tube&apos;s outer diameter</translation>
    </message>
    <message>
        <source>Толщина стенки трубы</source>
        <translation>The tube&apos;s wall thickness</translation>
    </message>
    <message>
        <source>Модуль упругости материала (сталь — 210 ГПа)</source>
        <translation>The material&apos;s Young&apos;s modulus (steel: 210 GPa)</translation>
    </message>
    <message>
        <source>Плотность материала (сталь — 7850 кг/м³)</source>
        <translation>The material&apos;s density (steel: 7850 kg/m³)</translation>
    </message>
    <message>
        <source>Масса шарнира (вилок, крестовины, фланца) на конце части со стороны КП</source>
        <translation>The joint&apos;s mass (yokes, cross, flange) at the piece&apos;s gearbox end</translation>
    </message>
    <message>
        <source>Масса шарнира на конце части со стороны моста</source>
        <translation>The joint&apos;s mass at the piece&apos;s axle end</translation>
    </message>
    <message>
        <source>Часть %1</source>
        <translation>Piece %1</translation>
    </message>
    <message>
        <source>жёсткость
Н/мм</source>
        <translation>stiffness
N/mm</translation>
    </message>
    <message>
        <source>масса
кг</source>
        <translation>mass
kg</translation>
    </message>
    <message>
        <source>вылет
мм</source>
        <translation>overhang
mm</translation>
    </message>
    <message>
        <source>Радиальная жёсткость промежуточной опоры</source>
        <translation>The centre bearing&apos;s radial stiffness</translation>
    </message>
    <message>
        <source>Масса опоры, движущаяся с валом (подшипник, обойма, доля резины)</source>
        <translation>The bearing&apos;s mass moving with the shaft (bearing, housing, the rubber&apos;s share)</translation>
    </message>
    <message>
        <source>Расстояние от опоры до центра шарнира за ней (0 — опора у шарнира)</source>
        <translation>From the bearing to the centre of the joint behind it (0: the bearing at the joint)</translation>
    </message>
    <message>
        <source>Опора %1</source>
        <translation>Bearing %1</translation>
    </message>
    <message>
        <source>Промежуточная опора за частью %1</source>
        <translation>The centre bearing behind piece %1</translation>
    </message>
    <message>
        <source>Концы у КП и у моста — шарнирные опоры; части соединены шарниром, который не передаёт изгибающий момент.</source>
        <translation>The gearbox and axle ends are pinned; the pieces meet at a joint that passes no bending moment.</translation>
    </message>
    <message>
        <source>Частей</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Число частей вала; между частями — промежуточные опоры</source>
        <translation>The number of pieces; centre bearings between them</translation>
    </message>
    <message>
        <source>n раб. =</source>
        <translation>n oper. =</translation>
    </message>
    <message>
        <source>мин⁻¹</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Наибольшая рабочая частота вращения вала</source>
        <translation>The shaft&apos;s highest operating speed</translation>
    </message>
    <message>
        <source>не более</source>
        <translation>at most</translation>
    </message>
    <message>
        <source>× n кр1</source>
        <translation>× n cr1</translation>
    </message>
    <message>
        <source>Рабочая частота может быть не больше этой доли первой критической</source>
        <translation>The operating speed may be at most this share of the first critical speed</translation>
    </message>
    <message>
        <source>сдвиг (балка Тимошенко)</source>
        <translation>shear (Timoshenko beam)</translation>
    </message>
    <message>
        <source>инерция поворота сечений</source>
        <translation>the sections&apos; rotary inertia</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>n кр, мин⁻¹</source>
        <translation>n cr, rpm</translation>
    </message>
    <message>
        <source>f, Гц</source>
        <translation>f, Hz</translation>
    </message>
    <message>
        <source>n раб / n кр, %</source>
        <translation>n oper / n cr, %</translation>
    </message>
    <message>
        <source>у ½ n кр ±10 %</source>
        <translation>near ½ n cr ±10 %</translation>
    </message>
    <message>
        <source>Формы изгибных колебаний на первых трёх критических частотах</source>
        <translation>Bending mode shapes at the first three critical speeds</translation>
    </message>
    <message>
        <source>Расстояние от шарнира КП, мм</source>
        <translation>Distance from the gearbox joint, mm</translation>
    </message>
    <message>
        <source>Прогиб (наибольший = 1)</source>
        <translation>Deflection (largest = 1)</translation>
    </message>
    <message>
        <source>форма %1</source>
        <translation>mode %1</translation>
    </message>
    <message>
        <source>Изгибные частоты</source>
        <translation>Bending speeds</translation>
    </message>
    <message>
        <source>Добавить изгибные критические частоты</source>
        <translation>Add the bending critical speeds</translation>
    </message>
    <message>
        <source>Критические частоты не рассчитаны: %1</source>
        <translation>The critical speeds were not calculated: %1</translation>
    </message>
    <message>
        <source>Рабочая частота %1 мин⁻¹ не больше %2 × n кр1 = %3 мин⁻¹: OK</source>
        <translation>Operating speed %1 rpm is within %2 × n cr1 = %3 rpm: OK</translation>
    </message>
    <message>
        <source>Рабочая частота %1 мин⁻¹ больше %2 × n кр1 = %3 мин⁻¹: NO</source>
        <translation>Operating speed %1 rpm is over %2 × n cr1 = %3 rpm: NO</translation>
    </message>
    <message>
        <source>Рабочая частота не ближе 10 % к половине ни одной из трёх критических.</source>
        <translation>The operating speed is not within 10 % of half of any of the three critical speeds.</translation>
    </message>
    <message>
        <source>Рабочая частота в пределах ±10 % от половины критической %1: шарниры возбуждают вал дважды за оборот, на этой частоте он раскачивается.</source>
        <translation>The operating speed is within ±10 % of half of critical speed %1: the joints excite the shaft twice a turn, and it resonates there.</translation>
    </message>
    <message>
        <source>Сравнение с вкладкой «Расчёт критической частоты карданного вала» — только для вала из одной части.</source>
        <translation>The comparison with the tab &quot;Critical speed of the propeller shaft&quot; is for a one-piece shaft only.</translation>
    </message>
    <message>
        <source>Одна труба на вкладке критической частоты: %1 мин⁻¹ (сталь её формулы, без сдвига). Материал этой трубы (E, ρ): %2 % → %3 мин⁻¹; сдвиг, инерция поворота сечений и массы шарниров: %4 % → %5 мин⁻¹.</source>
        <translation>The single tube on the critical speed tab: %1 rpm (its formula&apos;s steel, no shear). This tube&apos;s material (E, ρ): %2 % → %3 rpm; shear, the sections&apos; rotary inertia and the joints&apos; masses: %4 % → %5 rpm.</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Изгибные критические частоты не рассчитаны.</source>
        <translation>The bending critical speeds were not calculated.</translation>
    </message>
    <message>
        <source>%1 мм, труба %2 × %3 мм, E %4 ГПа, ρ %5 кг/м³</source>
        <translation>%1 mm, tube %2 × %3 mm, E %4 GPa, ρ %5 kg/m³</translation>
    </message>
    <message>
        <source>Изгибные критические частоты вала из частей: %1; рабочая частота %2 мин⁻¹</source>
        <translation>Bending critical speeds of the shaft of pieces: %1; operating speed %2 rpm</translation>
    </message>
    <message>
        <source>n кр%1 = %2 мин⁻¹ (%3 Гц); рабочая частота — %4 % от неё</source>
        <translation>n cr%1 = %2 rpm (%3 Hz); the operating speed is %4 % of it</translation>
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
    <message>
        <source>n  max engin=</source>
        <translation>n max engine=</translation>
    </message>
    <message>
        <source>sm</source>
        <translation>cm</translation>
    </message>
</context>
<context>
    <name>TabDatabase</name>
    <message>
        <source>наборы данных</source>
        <translation>data sets</translation>
    </message>
</context>
<context>
    <name>TabJointLife</name>
    <message>
        <source>Номинал шарнира (по каталогу изготовителя)</source>
        <translation>The joint&apos;s rating (from the maker&apos;s catalogue)</translation>
    </message>
    <message>
        <source>Момент Tном</source>
        <translation>Torque Tref</translation>
    </message>
    <message>
        <source>Н·м</source>
        <translation>N·m</translation>
    </message>
    <message>
        <source>Момент, при котором шарнир служит номинальный ресурс</source>
        <translation>The torque at which the joint lasts its rated life</translation>
    </message>
    <message>
        <source>Частота nном</source>
        <translation>Speed nref</translation>
    </message>
    <message>
        <source>мин⁻¹</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Частота вращения номинала</source>
        <translation>The rating&apos;s speed</translation>
    </message>
    <message>
        <source>Угол βном</source>
        <translation>Angle βref</translation>
    </message>
    <message>
        <source>град</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>Рабочий угол шарнира номинала</source>
        <translation>The rating&apos;s working angle</translation>
    </message>
    <message>
        <source>Ресурс Lном (B10)</source>
        <translation>Life Lref (B10)</translation>
    </message>
    <message>
        <source>ч</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Ресурс при номинале, который достигают девять шарниров из десяти</source>
        <translation>The life at the rating that nine joints in ten reach</translation>
    </message>
    <message>
        <source>Наименьший угол</source>
        <translation>Minimum angle</translation>
    </message>
    <message>
        <source>Меньший рабочий угол считается равным этому: шарнир без качания изнашивает дорожки вмятинами, и его ресурс не растёт без предела</source>
        <translation>A smaller working angle is taken as this: a joint that does not swing brinells its races, and its life does not grow without end</translation>
    </message>
    <message>
        <source>Момент шарнира / момент на выходе КП</source>
        <translation>Joint torque / gearbox output torque</translation>
    </message>
    <message>
        <source>Шарнир %1</source>
        <translation>Joint %1</translation>
    </message>
    <message>
        <source>Передаточное число от выхода КП до шарнира (1 — без раздаточной коробки между ними)</source>
        <translation>The ratio from the gearbox output to the joint (1: no transfer box between them)</translation>
    </message>
    <message>
        <source>Цикл нагружения</source>
        <translation>Duty cycle</translation>
    </message>
    <message>
        <source>Шарниров</source>
        <translation>Joints</translation>
    </message>
    <message>
        <source>Добавить точку</source>
        <translation>Add a point</translation>
    </message>
    <message>
        <source>Удалить точку</source>
        <translation>Remove a point</translation>
    </message>
    <message>
        <source>Взять углы анализа</source>
        <translation>Take analysis angles</translation>
    </message>
    <message>
        <source>Рабочие углы шарниров последнего расчёта на вкладке «Анализ карданной передачи» — в каждую точку цикла</source>
        <translation>The joints&apos; working angles of the last run on the tab &quot;Drive line analysis&quot;, into every point of the cycle</translation>
    </message>
    <message>
        <source>Точки цикла: доля времени (в любых единицах — берётся в отношении к сумме), момент на выходе КП, частота входного вала и рабочий угол каждого шарнира</source>
        <translation>The cycle&apos;s points: the share of time (any unit: taken against the sum), the gearbox output torque, the input shaft&apos;s speed and each joint&apos;s working angle</translation>
    </message>
    <message>
        <source>Углы берутся из расчёта на вкладке «Анализ карданной передачи»: сначала рассчитайте передачу.</source>
        <translation>The angles come from the run on the tab &quot;Drive line analysis&quot;: calculate the line there first.</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>L = Lном · (nном·βном)/(n·β) · (Tном/T)^(10/3) в каждой точке; точки складываются по правилу Майнера. Средний момент шарнира — момент КП, умноженный на отношение; пиковый — средний / cos β.</source>
        <translation>L = Lref · (nref·βref)/(n·β) · (Tref/T)^(10/3) at each point; the points add up by Miner&apos;s rule. A joint&apos;s mean torque is the gearbox torque times its ratio; its peak is the mean / cos β.</translation>
    </message>
    <message>
        <source>Шарнир</source>
        <translation>Joint</translation>
    </message>
    <message>
        <source>Ресурс, ч</source>
        <translation>Life, h</translation>
    </message>
    <message>
        <source>Больше всего расходует точка</source>
        <translation>Point consuming most</translation>
    </message>
    <message>
        <source>Её доля повреждения, %</source>
        <translation>Its share of the damage, %</translation>
    </message>
    <message>
        <source>Момент в ней: средний / пиковый, Н·м</source>
        <translation>Torque there: mean / peak, N·m</translation>
    </message>
    <message>
        <source>Ресурс шарниров</source>
        <translation>Joint life</translation>
    </message>
    <message>
        <source>Добавить ресурс шарниров</source>
        <translation>Add the joints&apos; life</translation>
    </message>
    <message>
        <source>Доля, %</source>
        <translation>Share, %</translation>
    </message>
    <message>
        <source>Момент, Н·м</source>
        <translation>Torque, N·m</translation>
    </message>
    <message>
        <source>n, мин⁻¹</source>
        <translation>n, rpm</translation>
    </message>
    <message>
        <source>β%1, град</source>
        <translation>β%1, deg</translation>
    </message>
    <message>
        <source>Точка %1, «%2»: «%3» — не число.</source>
        <translation>Point %1, &quot;%2&quot;: &quot;%3&quot; is not a number.</translation>
    </message>
    <message>
        <source>Ресурс шарниров не рассчитан: %1</source>
        <translation>The joints&apos; life was not calculated: %1</translation>
    </message>
    <message>
        <source>Ни одна точка цикла не расходует ресурс (момент или частота 0): ресурс не ограничен.</source>
        <translation>No point of the cycle consumes life (torque or speed 0): the life is unlimited.</translation>
    </message>
    <message>
        <source>Ресурс передачи — наименьший из шарниров: %1 ч (шарнир %2). Все шарниры вместе (B10 последовательно, наклон Вейбулла 9/8): %3 ч.</source>
        <translation>The line&apos;s life, the shortest joint&apos;s: %1 h (joint %2). All joints together (B10 in series, Weibull slope 9/8): %3 h.</translation>
    </message>
    <message>
        <source>Сумма долей точек: %1; каждая доля взята в отношении к ней.</source>
        <translation>The points&apos; shares add up to %1; each share is taken against that sum.</translation>
    </message>
    <message>
        <source>Ресурс шарниров не рассчитан.</source>
        <translation>The joints&apos; life was not calculated.</translation>
    </message>
    <message>
        <source>Ресурс шарниров: номинал %1 Н·м, %2 мин⁻¹, %3 град — %4 ч (B10); наименьший угол %5 град; точек цикла %6</source>
        <translation>Joints&apos; life: rating %1 N·m, %2 rpm, %3 deg: %4 h (B10); minimum angle %5 deg; %6 points in the cycle</translation>
    </message>
    <message>
        <source>Шарнир %1: ресурс не ограничен; средний момент за цикл %2, пиковый %3 Н·м</source>
        <translation>Joint %1: life unlimited; mean torque over the cycle %2, peak %3 N·m</translation>
    </message>
    <message>
        <source>Шарнир %1: ресурс %2 ч; больше всего расходует точка %3 (%4 % повреждения), момент в ней %5, пиковый %6 Н·м; за цикл средний %7, пиковый %8 Н·м</source>
        <translation>Joint %1: life %2 h; point %3 consumes most (%4 % of the damage), torque there %5, peak %6 N·m; over the cycle mean %7, peak %8 N·m</translation>
    </message>
    <message>
        <source>Средний за цикл, Н·м</source>
        <translation>Mean over the cycle, N·m</translation>
    </message>
    <message>
        <source>Пиковый за цикл, Н·м</source>
        <translation>Peak over the cycle, N·m</translation>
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
        <translation>Save as Word</translation>
    </message>
    <message>
        <source>Добавить анализ карданной передачи</source>
        <translation>Add the driveline analysis</translation>
    </message>
    <message>
        <source>Не выполнены (в отчёте будут пустыми): %1.</source>
        <translation>Not run (blank in the report): %1.</translation>
    </message>
    <message>
        <source>Устарели (исходные данные изменены после расчёта): %1.</source>
        <translation>Out of date (the input data changed after the calculation): %1.</translation>
    </message>
</context>
<context>
    <name>TabTravel</name>
    <message>
        <source>Исходные данные хода</source>
        <translation>Travel input</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Сжатие (ход вверх)</source>
        <translation>Bump (travel up)</translation>
    </message>
    <message>
        <source>Ход шарнира моста вверх от положения при расчётной нагрузке</source>
        <translation>The axle joint&apos;s travel upwards from its position at design load</translation>
    </message>
    <message>
        <source>Отбой (ход вниз)</source>
        <translation>Rebound (travel down)</translation>
    </message>
    <message>
        <source>Ход шарнира моста вниз от положения при расчётной нагрузке</source>
        <translation>The axle joint&apos;s travel downwards from its position at design load</translation>
    </message>
    <message>
        <source>Положений по ходу</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Положения равномерно от полного отбоя до полного сжатия, оба включены (2…1001)</source>
        <translation>Positions evenly from full rebound to full bump, both included (2…1001)</translation>
    </message>
    <message>
        <source>Ось рычага по X</source>
        <translation>Arm pivot, X</translation>
    </message>
    <message>
        <source>Ось качания рычага (или эквивалентного звена рессоры) от центра шарнира моста: «+» — в сторону моста</source>
        <translation>The arm&apos;s pivot (or the leaf spring&apos;s equivalent link) from the axle joint&apos;s centre: + towards the axle</translation>
    </message>
    <message>
        <source>Ось рычага по Z</source>
        <translation>Arm pivot, Z</translation>
    </message>
    <message>
        <source>Ось качания рычага от центра шарнира моста: «+» — вверх</source>
        <translation>The arm&apos;s pivot from the axle joint&apos;s centre: + up</translation>
    </message>
    <message>
        <source>Длина последнего вала</source>
        <translation>Last shaft length</translation>
    </message>
    <message>
        <source>Последний промежуточный вал между центрами его шарниров при расчётной нагрузке</source>
        <translation>The last intermediate shaft between its joints&apos; centres at design load</translation>
    </message>
    <message>
        <source>Поворот шестерни / рычага</source>
        <translation>Pinion turn / arm turn</translation>
    </message>
    <message>
        <source>1 — шестерня моста поворачивается вместе с рычагом, 0 — сохраняет угол, между ними — закрутка рессоры</source>
        <translation>1: the axle&apos;s pinion turns with the arm; 0: it keeps its angle; between them: a leaf spring&apos;s wind-up</translation>
    </message>
    <message>
        <source>Запас шлицев на укорочение</source>
        <translation>Slip room to shorten</translation>
    </message>
    <message>
        <source>Насколько шлицевое соединение может укоротиться от расчётного положения</source>
        <translation>How far the slip joint can shorten from its design position</translation>
    </message>
    <message>
        <source>Запас шлицев на удлинение</source>
        <translation>Slip room to lengthen</translation>
    </message>
    <message>
        <source>Насколько шлицевое соединение может удлиниться от расчётного положения</source>
        <translation>How far the slip joint can lengthen from its design position</translation>
    </message>
    <message>
        <source>Поиск угла шестерни ±</source>
        <translation>Pinion search ±</translation>
    </message>
    <message>
        <source>град</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>Оптимальный угол шестерни ищется в этих пределах от угла передачи (0…45°)</source>
        <translation>The optimal pinion angle is searched within this of the line&apos;s (0…45°)</translation>
    </message>
    <message>
        <source>X — по направлению передачи мощности (к мосту), Z — вверх; радиус рычага — расстояние от оси до шарнира. Передача при ходе 0 и пределы — последнего расчёта на вкладке «Анализ карданной передачи».</source>
        <translation>X along the power flow (towards the axle), Z up; the arm&apos;s radius is the distance from the pivot to the joint. The line at travel 0 and the limits: the last run on the tab &quot;Drive line analysis&quot;.</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Передача не рассчитана</source>
        <translation>No line calculated</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Ход, мм</source>
        <translation>Travel, mm</translation>
    </message>
    <message>
        <source>Предел</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Вывод</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Вывод меняется</source>
        <translation>Verdict flips</translation>
    </message>
    <message>
        <source>Вывод при большем ходе</source>
        <translation>Verdict towards bump</translation>
    </message>
    <message>
        <source>Исходные данные хода или передача анализа изменены после расчёта: нажмите «Рассчитать».</source>
        <translation>The travel input or the analysed line changed after the run: press &quot;Calculate&quot;.</translation>
    </message>
    <message>
        <source>Ход подвески (+ сжатие), мм</source>
        <translation>Suspension travel (+ bump), mm</translation>
    </message>
    <message>
        <source>Рабочие углы шарниров по ходу подвески</source>
        <translation>The joints&apos; working angles over the travel</translation>
    </message>
    <message>
        <source>Угол, град</source>
        <translation>Angle, deg</translation>
    </message>
    <message>
        <source>шарнир %1</source>
        <translation>joint %1</translation>
    </message>
    <message>
        <source>Крутильное возбуждение по ходу подвески</source>
        <translation>Torsional excitation over the travel</translation>
    </message>
    <message>
        <source>Ускорение, рад/с²</source>
        <translation>Acceleration, rad/s²</translation>
    </message>
    <message>
        <source>при угле шестерни передачи</source>
        <translation>at the line&apos;s pinion angle</translation>
    </message>
    <message>
        <source>при оптимальном угле</source>
        <translation>at the optimal angle</translation>
    </message>
    <message>
        <source>предел</source>
        <translation>limit</translation>
    </message>
    <message>
        <source>Ход шлицев по ходу подвески (+ удлинение)</source>
        <translation>Slip over the travel (+ lengthening)</translation>
    </message>
    <message>
        <source>Ход шлицев, мм</source>
        <translation>Slip, mm</translation>
    </message>
    <message>
        <source>нужно</source>
        <translation>needed</translation>
    </message>
    <message>
        <source>запас шлицев</source>
        <translation>slip room</translation>
    </message>
    <message>
        <source>Ход подвески</source>
        <translation>Suspension travel</translation>
    </message>
    <message>
        <source>Добавить ход подвески</source>
        <translation>Add the suspension travel</translation>
    </message>
    <message>
        <source>Ход подвески считается от передачи при расчётной нагрузке: сначала рассчитайте её на вкладке «Анализ карданной передачи».</source>
        <translation>The travel starts from the line at design load: calculate it first on the tab &quot;Drive line analysis&quot;.</translation>
    </message>
    <message>
        <source>Ход подвески не рассчитан: %1</source>
        <translation>The suspension travel was not calculated: %1</translation>
    </message>
    <message>
        <source>Крутильное возбуждение, рад/с²</source>
        <translation>Torsional excitation, rad/s²</translation>
    </message>
    <message>
        <source>Неравномерность (ωmax − ωmin)/ω1</source>
        <translation>Fluctuation (ωmax − ωmin)/ω1</translation>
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
        <source>Рабочий угол шарнира %1, град</source>
        <translation>Working angle of joint %1, deg</translation>
    </message>
    <message>
        <source>Ход шлицев (+ удлинение), мм</source>
        <translation>Slip (+ lengthening), mm</translation>
    </message>
    <message>
        <source>Передача последнего анализа: шарниров %1, n = %2 мин⁻¹, пределы %3 / %4 рад/с²</source>
        <translation>The last analysed line: %1 joints, n = %2 rpm, limits %3 / %4 rad/s²</translation>
    </message>
    <message>
        <source>Угол шестерни: в передаче %1°, оптимальный %2° (изменить на %3°); наихудшее крутильное возбуждение %4 → %5 рад/с².</source>
        <translation>Pinion angle: the line&apos;s %1°, optimal %2° (change by %3°); worst torsional excitation %4 → %5 rad/s².</translation>
    </message>
    <message>
        <source>Ход подвески не рассчитан.</source>
        <translation>The suspension travel was not calculated.</translation>
    </message>
    <message>
        <source>Ход подвески: сжатие %1 мм, отбой %2 мм, положений %3; ось рычага X %4, Z %5 мм; поворот шестерни %6 от поворота рычага; последний вал %7 мм</source>
        <translation>Suspension travel: bump %1 mm, rebound %2 mm, %3 positions; arm pivot X %4, Z %5 mm; pinion turn %6 of the arm&apos;s; last shaft %7 mm</translation>
    </message>
    <message>
        <source>%1: наихудшее %2 при ходе %3 мм</source>
        <translation>%1: worst %2 at travel %3 mm</translation>
    </message>
    <message>
        <source>Выводы по всему ходу не меняются.</source>
        <translation>No verdict flips over the travel.</translation>
    </message>
    <message>
        <source>%1 при %2 мм (при большем ходе %3)</source>
        <translation>%1 at %2 mm (towards bump %3)</translation>
    </message>
    <message>
        <source>Вывод меняется: %1</source>
        <translation>Verdict flips: %1</translation>
    </message>
    <message>
        <source>Опт. шестерня</source>
        <translation>Opt. pinion</translation>
    </message>
    <message>
        <source>Худшая</source>
        <translation>Worst</translation>
    </message>
    <message>
        <source>Передача в этом положении моста в истинных углах; валы — одной длины, выход КП и вход моста — короткие</source>
        <translation>The drive line with the axle in this position, to its true angles; the shafts of one length, the gearbox output and the axle input short</translation>
    </message>
    <message>
        <source>Полный отбой</source>
        <translation>Full rebound</translation>
    </message>
    <message>
        <source>Полное сжатие</source>
        <translation>Full bump</translation>
    </message>
    <message>
        <source>%1: ход %2 мм</source>
        <translation>%1: travel %2 mm</translation>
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
    <message>
        <source>угловая скорость</source>
        <translation>angular velocity</translation>
    </message>
    <message>
        <source>угол ведомого вала</source>
        <translation>driven shaft angle</translation>
    </message>
    <message>
        <source>угловое ускорение</source>
        <translation>angular acceleration</translation>
    </message>
    <message>
        <source>скорости</source>
        <translation>velocities</translation>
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
    <message>
        <source>таблица</source>
        <translation>table</translation>
    </message>
    <message>
        <source>Папка файла не запомнена: файл настроек %1 не записан.</source>
        <translation>The file&apos;s folder was not remembered: the settings file %1 could not be written.</translation>
    </message>
</context>
<context>
    <name>TbsSkinNumericEdit</name>
    <message>
        <source>«%1» читается двояко: как тысячи с разделителем или как дробь с десятичной запятой. Введите число без разделителя тысяч, дробную часть — через «%2». Значение не изменено.</source>
        <translation>“%1” reads two ways: as thousands with a separator, or as a fraction with a decimal comma. Type the number without a thousands separator, its fraction after “%2”. The value is unchanged.</translation>
    </message>
    <message>
        <source>«%1»: поле принимает только целые числа. Значение не изменено.</source>
        <translation>“%1”: this field takes whole numbers only. The value is unchanged.</translation>
    </message>
    <message>
        <source>«%1»: разряды отделяются группами по три цифры. Значение не изменено.</source>
        <translation>“%1”: digits are grouped in threes. The value is unchanged.</translation>
    </message>
</context>
</TS>
