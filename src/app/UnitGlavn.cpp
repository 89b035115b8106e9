#include "UnitGlavn.h"
#include "database.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>

#include "dataaccess.h"
#include "datasource.h"
#include "jointtabcontrol.h"
#include "recordset.h"
#include "serverwait.h"
#include "storedsets.h"
#include "tabinput.h"
#include "tabreport.h"
#include "widgets.h"
#include "windowpictures.h"

namespace {
constexpr int kClientWidth = 1242;
constexpr int kClientHeight = 763;
} // namespace

TFormGlavn::TFormGlavn(QWidget* parent, std::unique_ptr<MessageService> messages,
                       const std::vector<PageFactory>& pages)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_messages(messages ? std::move(messages) : std::make_unique<DialogMessageService>(this))
{
    setObjectName(QStringLiteral("FormGlavn"));
    setWindowTitle(tr("Окно главное"));
    setFont(pixelFont(11, false));

    const ClientArea area = buildClientArea(this, QSize(kClientWidth, kClientHeight));
    m_client = area.client;
    m_clientScroll = area.scroll;
    m_connectButton = area.connect;
    m_sourceButton = area.source;
    m_mainPanel = area.panel;
    m_menus = buildWindowMenus(this);
    connect(m_menus.about, &QAction::triggered, this, [this] { ОПриложенииClick(); });
    connect(m_menus.print, &QAction::triggered, this, [this] { ПечатьClick(); });
    wireHelpAndLanguage();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_menus.popup->popup(mapToGlobal(pos)); });

    m_tabs = buildWindowTabs(m_mainPanel, pages);
    const PageHost host{[this]() -> MessageService& { return Message_Glav(); },
                        [this]() -> const CalculationSession& { return m_session; },
                        [this] { return m_tabs.input->modelName(); }, [this] { refreshStaleMarks(); }};
    for (WindowPage* page : m_tabs.pages) {
        page->attach(host);
        if (const std::optional<ReportOffer> offer = page->reportOffer()) {
            m_tabs.report->addPartBox(*offer);
            m_reportParts.push_back({page, offer->boxName});
        }
    }

    m_data = std::make_unique<DataAccess>();
    m_source = std::make_unique<DataSource>(
        this, *m_data, [this]() -> MessageService& { return Message_Glav(); },
        [this] { return databaseFile(); });
    m_sets = std::make_unique<StoredSets>(*m_data, *m_tabs.input, *m_source,
                                          [this]() -> MessageService& { return Message_Glav(); });
    new ServerWait(this);
    wireInputHandlers();
    wireAnglesHandlers();
    wireVelocityHandlers();
    wireCriticalHandlers();
    wire3DHandlers();
    wireReportHandlers();
    wireAnalysisHandlers();
    wireDatabaseHandlers();
    wireExportMenus();
    wireStaleMarks();
    installCalculateKey(this, m_tabs, [this] { return !m_mainPanel->isHidden(); });
    m_placeTabBars = pinTabBars(m_clientScroll, m_client, m_tabs);
    m_pictures = std::make_unique<WindowPictures>(m_tabs, m_client, m_clientScroll, m_mainPanel,
                                                  m_placeTabBars, [this] { m_joint->ЗDмодельShow(); });

    // The window's size is fixed: the client area is 1242 x 763 below the menu bar (less where
    // the screen is smaller).
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (QScreen* s = screen())
        fitToScreen(s->availableGeometry().size());
    else
        fitToScreen(QSize(kClientWidth, kClientHeight) * 2);

    FormCreate();
}

// The grids, the navigators and the chart bindings guard their record sets, so the data layer may
// go before them.
TFormGlavn::~TFormGlavn() = default;

void TFormGlavn::setCompanions(QWidget* mainForm, QWidget* about)
{
    m_mainForm = mainForm;
    m_about = about;
}

QString TFormGlavn::filePath(const QString& relative) const
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QDir::separator());
    return m_baseFolder + rel;
}

QString TFormGlavn::databaseFile() const
{
    return QDir::toNativeSeparators(Database::fileIn(m_baseFolder));
}

void TFormGlavn::FormCreate()
{
    // The base folder is the current directory, read once; the executable's own place is never used.
    m_baseFolder = QDir::toNativeSeparators(QDir::currentPath());
    if (m_baseFolder.size() > 1 && m_baseFolder.endsWith(QDir::separator()))
        m_baseFolder.chop(1);
    loadJointModels();
}

void TFormGlavn::fitToScreen(const QSize& available)
{
    // What the window adds around the client area: the frame and title bar (known once shown; a
    // usual title bar before) and the menu bar.
    QSize frame = frameGeometry().size() - geometry().size();
    if (!isVisible() || frame.isEmpty())
        frame = QSize(2 * 4, 30 + 4);
    const int menu = menuBar()->sizeHint().height();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_clientScroll);
    m_clientScroll->setFixedSize(
        clientViewSize(QSize(kClientWidth, kClientHeight), available - frame - QSize(0, menu), bar));
}

void TFormGlavn::FormResize()
{
    // Centres the connect button on the window's outer size (frame, title and menu bars included),
    // placed in client coordinates.
    const QRect outer = frameGeometry();
    m_connectButton->move(outer.width() / 2 - m_connectButton->width() / 2,
                          outer.height() / 2 - m_connectButton->height() / 2);
}

void TFormGlavn::ОПриложенииClick()
{
    if (!m_about)
        return;
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void TFormGlavn::FormClose()
{
    // A grid row still being edited is written, not lost with the program.
    m_data->postPendingEdits([this](const StorageError& e) {
        Message_Glav().show(tr("Изменённая строка таблицы не записана в базу данных."),
                            MessageService::Type::Error, QString::fromUtf8(e.what()));
    });
    // The hidden splash is the application's main form: closing it ends the program.
    if (m_mainForm)
        m_mainForm->close();
    if (m_about)
        m_about->close();
}

void TFormGlavn::closeEvent(QCloseEvent* event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TFormGlavn::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TFormGlavn::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        FormResize();
}

void TFormGlavn::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The real frame is known now.
    if (QScreen* s = screen())
        fitToScreen(s->availableGeometry().size());
    FormResize();
}

void TFormGlavn::setDataSourceAnswer(std::function<bool(ConnectionDialog&)> answer)
{
    m_source->setAnswer(std::move(answer));
}
