#pragma once
// The main window: connect button, the tab tree, the state shared by the calculations
// and every handler of the tabs (their bodies live in the handlers_*.cpp files).

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QVector4D>
#include <functional>
#include <memory>

#include "calculationsession.h"
#include "messageservice.h"

class QMenu;
class QMenuBar;
class QPrinter;
class QAction;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTimer;
class QWidget;
class Database;
class RecordSet;
class TabVvod;
class TabAngles;
class TabVelocity;
class Tab3D;
class TabReport;
class TabDatabase;
class TabCritical;
class TabAnalysis;
class TspSkinSaveDialog;

class TFormGlavn : public QMainWindow {
    Q_OBJECT
public:
    /// `messages` replaces the message dialogs from the start (tests pass a recorder, so even the
    /// messages of the window's creation are recorded).
    explicit TFormGlavn(QWidget* parent = nullptr, std::unique_ptr<MessageService> messages = {});
    ~TFormGlavn() override;

    /// The message component every message goes through; tests put a recorder in its place.
    MessageService& Message_Glav() { return *m_messages; }
    void setMessageService(std::unique_ptr<MessageService> service);
    /// The window that closing the main window closes (the hidden splash, which ends the program).
    void setMainForm(QWidget* mainForm) { m_mainForm = mainForm; }
    void setAboutWindow(QWidget* about) { m_about = about; }

    /// The fixed 1242 x 763 client area below the menu bar (what the report pictures).
    QWidget* clientArea() const;
    /// Sizes the window to the screen's available area: on a smaller screen the client area scrolls
    /// inside the window; where it fits the window is its fixed size, without scroll bars.
    void fitToScreen(const QSize& available);

    /// The base folder followed by a relative part written with backslashes ("\\Data\\...").
    QString filePath(const QString& relative) const;

    // ---- shared state, all zero at start ----
    QString BaseFolder;
    /// The last inputs and results of every calculation (with the angles' and the velocity's
    /// shared states), written by the handlers and read by the tabs, the 3D joint and the report.
    CalculationSession session;
    QList<TPointInterseption> PointsCross;
    QList<TPointInterseption> PointsResUgol;
    QList<TPointInterseption> PointsLineN;
    // The 3D joint's mouse state (viewer pixels, Y downward) and the rotation's driving angle.
    QPoint mouseLast;
    int mouseDx = 0;
    int mouseDy = 0;
    QVector4D mousePressPoint;
    double Alfa3D = 0; // radians, for the W2 readout

    // ---- database: the connection and the five record sets, open from the connect on ----
    std::unique_ptr<Database> ADOConnection;
    std::unique_ptr<RecordSet> QueryMaxРезУгол;
    std::unique_ptr<RecordSet> QueryWE;
    std::unique_ptr<RecordSet> QueryMaxWE;
    std::unique_ptr<RecordSet> Query_Данные;
    std::unique_ptr<RecordSet> QueryComboBoxДанные;

    // ---- widgets ----
    QMenuBar* MainMenu = nullptr;
    QAction* ОПриложении = nullptr;
    QAction* Печать = nullptr;
    QMenu* PopupMenu = nullptr;
    QPushButton* Подлючиться = nullptr;
    QWidget* ПанельГлавная = nullptr;
    QTabWidget* ЗакладкиГлавные = nullptr;
    QTabWidget* ЗакладкиВар1 = nullptr;
    QWidget* Вар1 = nullptr;
    TabCritical* РасчКритЧастКард = nullptr;
    TabAnalysis* АнализПередачи = nullptr;
    TabVvod* Вар1Ввод = nullptr;
    TabAngles* Вар1РасчУглСилМомент = nullptr;
    TabVelocity* Вар1РасчСкорУскор = nullptr;
    Tab3D* ЗDмодель = nullptr;
    TabReport* Отчёт = nullptr;
    TabDatabase* БазаИсхДанных = nullptr;
    QTimer* GLCadencer1 = nullptr;
    TspSkinSaveDialog* SaveDialogWord = nullptr;
    /// The save dialog of the grids' and charts' export menus.
    TspSkinSaveDialog* SaveDialogExport = nullptr;

    // ---- window handlers ----
    void FormCreate();
    void FormClose();
    void FormResize();
    void ОПриложенииClick();

    // ---- copying, export and printing (handlers_export.cpp) ----
    /// The tab shown (inner or outer) as the report pictures it.
    QImage currentTabPicture();
    /// Prints the tab shown through the print preview, A4 landscape, the picture fitted to the page.
    void ПечатьClick();
    /// Shows the preview of `printer`, whose pages `paint` draws; tests answer in its place (they
    /// set the printer's output and call `paint` themselves).
    std::function<void(QPrinter& printer, const std::function<void(QPrinter*)>& paint)> printPreview;

    // ---- database connection (connect.cpp) ----
    void ПодлючитьсяClick();

    // ---- input tab and stored data sets (handlers_input.cpp) ----
    void ВыборВарРасчClick();
    void ComboBox_ДанныеChange();
    void СохрВбазуИсхДанныеClick();

    // ---- angles, permissible angle, forces (handlers_angles.cpp) ----
    void РасчитатьУгВар1Click();

    // ---- velocity and acceleration over a turn (handlers_velocity.cpp) ----
    void РасчитатьСкорУскВар1Click();
    void ВклВыклТочкиClick();

    // ---- critical speed (handlers_critical.cpp) ----
    void Rash_Kritih_chastotuClick();
    void SpeedButton4Click();

    // ---- drive line analysis (handlers_analysis.cpp) ----
    /// Takes into the fields what changed at their sources since the last time: the components of
    /// the last scheme-1 angles run and the speed of NE_nMax (what was typed stays otherwise).
    void АнализПередачиShow();
    /// The user chose the other entry of the line (per shaft or per joint): the line converted exactly,
    /// or the choice put back with a message when it cannot be (a joint of 90° or more, a shaft turning
    /// back).
    void ВводУгловChange(bool byShafts);
    /// Calculates the line as entered, keeps the run in the session and shows it.
    void РассчитатьАнализClick();
    /// Sets every intermediate shaft's phase to its share of the optimum, then calculates.
    void ОптимальнаяФазаClick();
    /// The analysis's figures as the report's lines (one line saying so when none was run).
    QStringList analysisReportLines() const;

    // ---- 3D joint (handlers_3d.cpp) ----
    /// Switches both rotation timers off and writes the reset texts of the W readouts.
    void stopRotation();
    void NE_Betta1_Вар1Change();
    /// Joint 1's component angles handed to the 3D model at the end of the angles handler.
    void JointAnglesTo3D();
    void N_vid_sverhuClick();
    void N_vid_sbokuClick();
    void N_vid_3DClick();
    void N_polosa2Click();
    /// The world point under the viewer pixel (X, Y) on the plane Z = Scene's Z (fourth value 0).
    QVector4D MouseWorldPos(int X, int Y) const;
    void GLSceneViewer1MouseDown(int X, int Y);
    void GLSceneViewer1MouseMove(Qt::MouseButtons buttons, int X, int Y);
    /// Zooms by 1.1^(wheelDelta / 150): 120 (away from the user) backs the camera off.
    void FormMouseWheel(int wheelDelta);
    void GLCadencer1Progress();
    void ЗDмодельShow();
    void ВращениеClick();
    void СтопВращенияClick();
    void Timer3DTimer();
    void Timer3DрасчётTimer();

    // ---- report (handlers_report.cpp) ----
    /// Whether the document writer can be used.
    bool WordInstalled() const;
    void SpeedButton1Click();

    /// The two-line message of the database handlers: `first` + CR + "Не найден файл базы: " + file.
    QString databaseMessage(const QString& first) const;
    /// The database file: base folder + "\Data\DB_KardVal.mdb".
    QString databaseFile() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildMenus();
    void buildTabs();
    // Each tab's handlers are connected next to their bodies.
    void wireInputHandlers();    // handlers_input.cpp
    void wireAnglesHandlers();   // handlers_angles.cpp
    void wireVelocityHandlers(); // handlers_velocity.cpp
    void wireCriticalHandlers(); // handlers_critical.cpp
    void wire3DHandlers();       // handlers_3d.cpp
    void loadJointModels();      // handlers_3d.cpp: the three meshes, once, in FormCreate
    void writeRotationResetTexts();
    void wireReportHandlers();   // handlers_report.cpp
    void wireAnalysisHandlers(); // handlers_analysis.cpp
    void wireExportMenus();      // handlers_export.cpp: every grid's and chart's context menu
    /// The analysis tab's picture as the report takes it: the outer tab switched there and back.
    QImage analysisPicture();
    /// Shows the inner tab `page` and takes its picture for the report (also onto the clipboard).
    QImage reportPicture(int page);
    /// Hands the saved report to the desktop's application for it; false when none opened it (or
    /// opening is switched off).
    bool openReport(const QString& file) const;
    /// Where the save dialog opens: the last report's folder while it exists, else D:\ or Documents.
    QString reportFolder() const;
    void createDataAccess();     // connect.cpp: the connection and record sets, closed
    void wireDatabaseHandlers(); // connect.cpp
    void openDataAccess();       // connect.cpp: opens the file, the record sets and fills the list
    /// The data-set list filled from the names' record set (read again from the file first when
    /// `reread`), in name order, with `editText` as its text (no load runs).
    void fillDataSetList(const QString& editText, bool reread);
    /// Writes the input fields into the current row of the data sets (Edit or Insert state) and
    /// posts it; the other rows of the same name go (handlers_input.cpp).
    void writeDataSet(const QString& model, bool replace);
    // Steps of the angles handler (handlers_angles.cpp); false ends the run.
    bool runJointAngles();
    bool runPermissibleAngle();
    // Steps of the velocity handler (handlers_velocity.cpp).
    /// Replaces Tab_WE by the run's rows in one transaction; the failure's text, empty on success.
    QString rewriteVelocityTable(const AngularVelocityResult& r);
    void showVelocityExtremes();

    // What the analysis tab last took from its sources: the angles state starts at zero like the
    // fields; the speed is taken at the first showing.
    double m_analysisTaken[4] = {0, 0, 0, 0}; // B1v, B1h, B2v, B2h
    double m_analysisTakenN = -1;

    std::unique_ptr<MessageService> m_messages;
    QWidget* m_client = nullptr;
    QScrollArea* m_clientScroll = nullptr;
    bool m_connecting = false; // a connect is under way: a second press is refused
    QWidget* m_mainForm = nullptr;
    QWidget* m_about = nullptr;
};
