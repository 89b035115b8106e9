#include "UnitGlavn.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dataaccess.h"
#include "pictures.h"
#include "recordset.h"
#include "tab3d.h"
#include "tabanalysis.h"
#include "tabangles.h"
#include "tabcritical.h"
#include "tabdatabase.h"
#include "tabinput.h"
#include "tabreport.h"
#include "tabvelocity.h"
#include "widgets.h"

namespace {
constexpr int kClientWidth = 1242;
constexpr int kClientHeight = 763;
} // namespace

TFormGlavn::TFormGlavn(QWidget* parent, std::unique_ptr<MessageService> messages)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_messages(messages ? std::move(messages) : std::make_unique<DialogMessageService>(this))
{
    setObjectName(QStringLiteral("FormGlavn"));
    setWindowTitle(QStringLiteral("Окно главное"));
    setFont(pixelFont(11, false));

    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    m_client = client;
    // The client area keeps its fixed size; on a screen smaller than the window it scrolls inside
    // the window instead of leaving its bottom (the calculate buttons) off the screen.
    m_clientScroll = new QScrollArea(this);
    m_clientScroll->setObjectName(QStringLiteral("ClientScroll"));
    m_clientScroll->setFrameShape(QFrame::NoFrame);
    m_clientScroll->setWidgetResizable(false);
    m_clientScroll->setWidget(client);
    setCentralWidget(m_clientScroll);

    buildMenus();

    m_connectButton = makeButton(client, QStringLiteral("Подлючиться"), QStringLiteral("Подключиться..."),
                                 392, 304, 473, 121, pixelFont(27));
    m_connectButton->setFlat(true);
    m_connectButton->setIcon(QIcon(pictureIcon(QStringLiteral("connect"), 64)));
    m_connectButton->setIconSize(QSize(64, 64));

    m_mainPanel = new QWidget(client);
    m_mainPanel->setObjectName(QStringLiteral("ПанельГлавная"));
    m_mainPanel->setGeometry(0, 0, kClientWidth, kClientHeight);
    m_mainPanel->hide();
    buildTabs();

    m_data = std::make_unique<DataAccess>();
    wireInputHandlers();
    wireAnglesHandlers();
    wireVelocityHandlers();
    wireCriticalHandlers();
    wire3DHandlers();
    wireReportHandlers();
    wireAnalysisHandlers();
    wireDatabaseHandlers();
    wireExportMenus();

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

void TFormGlavn::setMessageService(std::unique_ptr<MessageService> service)
{
    m_messages = std::move(service);
}

QString TFormGlavn::filePath(const QString& relative) const
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QDir::separator());
    return m_baseFolder + rel;
}

QString TFormGlavn::databaseMessage(const QString& first) const
{
    return first + QLatin1Char('\r') + QStringLiteral("Не найден файл базы: ") + databaseFile()
           + QLatin1Char('.');
}

QString TFormGlavn::databaseFile() const
{
    return filePath(QStringLiteral("\\Data\\DB_KardVal.mdb"));
}

void TFormGlavn::buildMenus()
{
    m_mainMenu = menuBar();
    m_mainMenu->setObjectName(QStringLiteral("MainMenu"));
    // The items of the main menu act when clicked; they have no drop-down.
    m_aboutAction = m_mainMenu->addAction(QStringLiteral("О приложении"));
    m_aboutAction->setObjectName(QStringLiteral("ОПриложении"));
    connect(m_aboutAction, &QAction::triggered, this, [this] { ОПриложенииClick(); });
    // Like the item beside it, it acts when clicked.
    m_printAction = m_mainMenu->addAction(QStringLiteral("Печать…"));
    m_printAction->setObjectName(QStringLiteral("Печать"));
    connect(m_printAction, &QAction::triggered, this, [this] { ПечатьClick(); });

    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu"));
    auto add = [this](const QString& name, const QString& text) {
        QAction* a = m_popupMenu->addAction(text);
        a->setObjectName(name);
        return a;
    };
    QAction* heading = add(QStringLiteral("N_Vidy"), QStringLiteral("Виды:"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    QAction* separator = m_popupMenu->addSeparator();
    separator->setObjectName(QStringLiteral("N_polosa1"));
    add(QStringLiteral("N_vid_sverhu"), QStringLiteral("Вид сверху"));
    add(QStringLiteral("N_vid_sboku"), QStringLiteral("Вид сбоку"));
    add(QStringLiteral("N_vid_3D"), QStringLiteral("Вид 3D"));
    add(QStringLiteral("N_polosa2"), QStringLiteral("Вид спереди"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_popupMenu->popup(mapToGlobal(pos)); });
}

void TFormGlavn::buildTabs()
{
    auto* panelLayout = new QVBoxLayout(m_mainPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    m_mainTabs = new QTabWidget(m_mainPanel);
    m_mainTabs->setObjectName(QStringLiteral("ЗакладкиГлавные"));
    m_mainTabs->tabBar()->setFont(pixelFont(16));
    m_mainTabs->tabBar()->setCursor(Qt::PointingHandCursor);
    m_mainTabs->tabBar()->setExpanding(false);
    m_mainTabs->setUsesScrollButtons(false);
    m_mainTabs->setDocumentMode(true);
    panelLayout->addWidget(m_mainTabs);

    m_var1 = new QWidget;
    m_var1->setObjectName(QStringLiteral("Вар1"));
    m_mainTabs->addTab(m_var1, QStringLiteral("Вельмар"));
    m_critical = new TabCritical;
    m_mainTabs->addTab(m_critical, QStringLiteral("Расчёт критической частоты карданного вала"));
    m_analysis = new TabAnalysis;
    m_mainTabs->addTab(m_analysis, QStringLiteral("Анализ карданной передачи"));

    auto* innerLayout = new QVBoxLayout(m_var1);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    m_innerTabs = new QTabWidget(m_var1);
    m_innerTabs->setObjectName(QStringLiteral("ЗакладкиВар1"));
    m_innerTabs->tabBar()->setFont(pixelFont(16));
    m_innerTabs->tabBar()->setCursor(Qt::PointingHandCursor);
    m_innerTabs->setDocumentMode(true);
    innerLayout->addWidget(m_innerTabs);

    m_input = new TabVvod;
    m_angles = new TabAngles;
    m_velocity = new TabVelocity;
    m_3d = new Tab3D;
    m_report = new TabReport;
    m_database = new TabDatabase;
    m_innerTabs->addTab(m_input, QStringLiteral("Ввод данных"));
    m_innerTabs->addTab(m_angles, QStringLiteral("Расчёт углов, сил, моментов"));
    m_innerTabs->addTab(m_velocity, QStringLiteral("Расчёт угловых скоростей и ускорений"));
    m_innerTabs->addTab(m_3d, QStringLiteral("3D"));
    m_innerTabs->addTab(m_report, QStringLiteral("Отчёт"));
    m_innerTabs->addTab(m_database, QStringLiteral("База данных"));
    m_mainTabs->setCurrentIndex(0);
    m_innerTabs->setCurrentIndex(0);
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
    const int menu = m_mainMenu ? m_mainMenu->sizeHint().height() : 0;
    const int room_w = available.width() - frame.width();
    const int room_h = available.height() - frame.height() - menu;
    int w = kClientWidth;
    int h = kClientHeight;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_clientScroll);
    if (h > room_h) {
        h = std::max(room_h, 200);
        w += bar; // the vertical scroll bar beside the client area
    }
    if (w > room_w) {
        w = std::max(room_w, 300);
        h = std::min(h + bar, kClientHeight); // the horizontal one below it
    }
    m_clientScroll->setFixedSize(w, h);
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
    for (RecordSet* rs : {&m_data->dataSets(), &m_data->permissibleCurve()}) {
        if (rs->state() != RecordSet::State::Edit && rs->state() != RecordSet::State::Insert)
            continue;
        try {
            rs->Post();
        } catch (const StorageError& e) {
            Message_Glav().show(QStringLiteral("Изменённая строка таблицы не записана в базу данных."),
                                MessageService::Type::Error, QString::fromUtf8(e.what()));
        }
    }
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
