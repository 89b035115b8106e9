#pragma once
// The main window: the connect button, the tab tree and the handlers that orchestrate the tabs: each
// reads its inputs from a tab, calculates, keeps the run in the session and has the tabs show it.
// The tabs own their widgets; the window owns the session, the database and the message service.
// The handlers' bodies live in the handlers_*.cpp files, next to their wiring.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

#include "calculationsession.h"
#include "messageservice.h"
#include "pagelist.h"
#include "pgconnection.h"
#include "printing.h"
#include "windowparts.h"

class DataAccess;
class DataSource;
class StoredSets;
class JointTabControl;
class WindowPictures;
class HelpWindow;
class ConnectionDialog;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPrinter;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTimer;
class TabVvod;
class TabAngles;
class TabVelocity;
class Tab3D;
class TabReport;
class TabDatabase;
class TabCritical;
class TabAnalysis;
class TspSkinSaveDialog;
namespace lang {
enum class Language;
}

class TFormGlavn : public QMainWindow {
    Q_OBJECT
public:
    /// `messages` replaces the message dialogs from the start (tests pass a recorder, so even the
    /// messages of the window's creation are recorded); `pages` are the window's tabs (pagelist.h).
    explicit TFormGlavn(QWidget* parent = nullptr, std::unique_ptr<MessageService> messages = {},
                        const std::vector<PageFactory>& pages = windowPages());
    ~TFormGlavn() override;

    /// The message component every message goes through.
    MessageService& Message_Glav() { return *m_messages; }
    /// The windows that closing the main window closes: the hidden splash (whose closing ends the
    /// program) and the about window (either may be null).
    void setCompanions(QWidget* mainForm, QWidget* about);
    /// Shows the preview of `printer`, whose pages `paint` draws; tests answer in its place (they
    /// set the printer's output and call `paint` themselves).
    using PrintPreview = std::function<void(QPrinter& printer, const std::function<void(QPrinter*)>& paint)>;
    void setPrintPreview(PrintPreview preview) { m_printPreview = std::move(preview); }
    /// Answers the data source dialog in its place (tests): fills it and returns true for OK.
    void setDataSourceAnswer(std::function<bool(ConnectionDialog&)> answer);
    /// Sizes the window to the screen's available area: on a smaller screen the client area scrolls
    /// inside the window; where it fits the window is its fixed size, without scroll bars.
    void fitToScreen(const QSize& available);

    /// The last inputs and results of every calculation, read by the tabs, the 3D joint and the report.
    const CalculationSession& session() const { return m_session; }
    /// The database connection and its record sets.
    DataAccess& data() const { return *m_data; }
    /// The window's pages, in the order of the list they were built from.
    const std::vector<WindowPage*>& pages() const { return m_tabs.pages; }
    /// The page of type T (null when the window has none).
    template <class T> T* page() const
    {
        for (WindowPage* p : m_tabs.pages)
            if (auto* found = dynamic_cast<T*>(p))
                return found;
        return nullptr;
    }

    /// The tab shown (inner or outer) as the report pictures it: the client area with the tab bars.
    QImage currentTabPicture();
    /// The tab shown as it is printed: its page without the tab bars (the 3D tab: the joint's view).
    QImage currentPagePicture();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// The fixed 1242 x 763 client area below the menu bar (what the report pictures).
    QWidget* clientArea() const { return m_client; }

    /// The base folder (the current directory at start) followed by a relative part written with
    /// backslashes ("\\Data\\...").
    QString filePath(const QString& relative) const;
    const QString& baseFolder() const { return m_baseFolder; }

    // ---- window handlers ----
    void FormCreate();
    void FormClose();
    void FormResize();
    void ОПриложенииClick();

    // ---- the guide and the language (handlers_help.cpp) ----
    /// Opens the guide at the section of the tab shown ("start" before connecting).
    void СправкаClick();
    /// The guide's section of the tab shown: "start", "input", "angles", "velocity", "joint3d",
    /// "report", "database", "critical" or "analysis".
    QString helpSection() const;
    /// Stores the language for the next start (the window keeps its texts until then).
    void ЯзыкClick(lang::Language language);

    // ---- copying, export and printing (handlers_export.cpp) ----
    /// Prints the tab shown through the print preview, A4 landscape: the header along the top, the
    /// page's picture fitted below it.
    void ПечатьClick();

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

    // ---- 3D joint (handlers_3d.cpp) ----
    // The tab's show, rotation, views and frame-rate caption are JointTabControl's; the mouse on the
    // viewer is the tab's (JointViewControl); the wheel is the window's.
    void NE_Betta1_Вар1Change();
    /// Joint 1's component angles handed to the 3D model at the end of the angles handler.
    void JointAnglesTo3D();
    /// Zooms by 1.1^(wheelDelta / 150): 120 (away from the user) backs the camera off.
    void FormMouseWheel(int wheelDelta);

    // ---- report (handlers_report.cpp) ----
    /// Whether the document writer can be used.
    bool WordInstalled() const;
    void SpeedButton1Click();

    /// The database file in the base folder (Database::fileIn), in the system's separators.
    QString databaseFile() const;
    /// Names the data source in the menu bar's corner and, where the data may only be read, disables
    /// saving and editing with the reason.
    void showDataSource();

    // Each tab's handlers are connected next to their bodies.
    void wireInputHandlers();    // handlers_input.cpp
    void wireAnglesHandlers();   // handlers_angles.cpp
    void wireVelocityHandlers(); // handlers_velocity.cpp
    void wireCriticalHandlers(); // handlers_critical.cpp
    void wire3DHandlers();       // handlers_3d.cpp
    void loadJointModels();      // handlers_3d.cpp: the three meshes, once, in FormCreate
    void wireReportHandlers();   // handlers_report.cpp
    void wireAnalysisHandlers(); // handlers_analysis.cpp
    void wireExportMenus();      // handlers_export.cpp: every grid's and chart's context menu
    void wireDatabaseHandlers(); // connect.cpp
    void wireHelpAndLanguage();  // handlers_help.cpp: the menu's language and guide
    void wireStaleMarks();       // handlers_stale.cpp: figures marked once their inputs change

    /// Marks every tab's figures that no longer follow from the inputs, and lists on the report tab
    /// the calculations not run or out of date.
    void refreshStaleMarks();
    /// The printed page's header: the data set's name, the date and the program's version.
    printing::PageHeader printHeader() const;
    // Steps of the angles handler (handlers_angles.cpp); false ends the run.
    bool runJointAngles();
    bool runPermissibleAngle();
    void runSupportForces();

    QString m_baseFolder;
    CalculationSession m_session;
    std::unique_ptr<DataAccess> m_data;
    std::unique_ptr<DataSource> m_source;       // the file or a server, and its connect
    std::unique_ptr<WindowPictures> m_pictures; // the pages' pictures for the report, clipboard and paper
    std::unique_ptr<StoredSets> m_sets;         // loading and saving the input tab's sets

    std::unique_ptr<MessageService> m_messages;
    PrintPreview m_printPreview;
    QWidget* m_client = nullptr;
    QScrollArea* m_clientScroll = nullptr;
    bool m_connecting = false; // a connect is under way: a second press is refused
    QWidget* m_mainForm = nullptr;
    QWidget* m_about = nullptr;

    WindowMenus m_menus;
    QPushButton* m_connectButton = nullptr;
    QPushButton* m_sourceButton = nullptr;
    std::function<void(int dy)> m_placeTabBars; // the tab bars pinned at the top of the view (windowparts)
    QWidget* m_mainPanel = nullptr;             // ПанельГлавная: the tabs, shown once connected
    WindowTabs m_tabs;
    // The pages that offer a part of the report, with their boxes on the report tab, in page order.
    std::vector<std::pair<WindowPage*, QString>> m_reportParts;
    std::unique_ptr<JointTabControl> m_joint; // the 3D tab's rotation, views and caption
    TspSkinSaveDialog* m_reportDialog = nullptr;
    TspSkinSaveDialog* m_exportDialog = nullptr;
    HelpWindow* m_help = nullptr;
};
