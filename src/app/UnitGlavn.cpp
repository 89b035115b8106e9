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

#include "database.h"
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

    Подлючиться = makeButton(client, QStringLiteral("Подлючиться"), QStringLiteral("Подключиться..."), 392,
                             304, 473, 121, pixelFont(27));
    Подлючиться->setFlat(true);
    Подлючиться->setIcon(QIcon(pictureIcon(QStringLiteral("connect"), 64)));
    Подлючиться->setIconSize(QSize(64, 64));

    ПанельГлавная = new QWidget(client);
    ПанельГлавная->setObjectName(QStringLiteral("ПанельГлавная"));
    ПанельГлавная->setGeometry(0, 0, kClientWidth, kClientHeight);
    ПанельГлавная->hide();
    buildTabs();

    createDataAccess();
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
    return BaseFolder + rel;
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
    MainMenu = menuBar();
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    // The items of the main menu act when clicked; they have no drop-down.
    ОПриложении = MainMenu->addAction(QStringLiteral("О приложении"));
    ОПриложении->setObjectName(QStringLiteral("ОПриложении"));
    connect(ОПриложении, &QAction::triggered, this, [this] { ОПриложенииClick(); });
    // Like the item beside it, it acts when clicked.
    Печать = MainMenu->addAction(QStringLiteral("Печать…"));
    Печать->setObjectName(QStringLiteral("Печать"));
    connect(Печать, &QAction::triggered, this, [this] { ПечатьClick(); });

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    auto add = [this](const QString& name, const QString& text) {
        QAction* a = PopupMenu->addAction(text);
        a->setObjectName(name);
        return a;
    };
    QAction* heading = add(QStringLiteral("N_Vidy"), QStringLiteral("Виды:"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    QAction* separator = PopupMenu->addSeparator();
    separator->setObjectName(QStringLiteral("N_polosa1"));
    add(QStringLiteral("N_vid_sverhu"), QStringLiteral("Вид сверху"));
    add(QStringLiteral("N_vid_sboku"), QStringLiteral("Вид сбоку"));
    add(QStringLiteral("N_vid_3D"), QStringLiteral("Вид 3D"));
    add(QStringLiteral("N_polosa2"), QStringLiteral("Вид спереди"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu->popup(mapToGlobal(pos)); });
}

void TFormGlavn::buildTabs()
{
    auto* panelLayout = new QVBoxLayout(ПанельГлавная);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    ЗакладкиГлавные = new QTabWidget(ПанельГлавная);
    ЗакладкиГлавные->setObjectName(QStringLiteral("ЗакладкиГлавные"));
    ЗакладкиГлавные->tabBar()->setFont(pixelFont(16));
    ЗакладкиГлавные->tabBar()->setCursor(Qt::PointingHandCursor);
    ЗакладкиГлавные->tabBar()->setExpanding(false);
    ЗакладкиГлавные->setUsesScrollButtons(false);
    ЗакладкиГлавные->setDocumentMode(true);
    panelLayout->addWidget(ЗакладкиГлавные);

    Вар1 = new QWidget;
    Вар1->setObjectName(QStringLiteral("Вар1"));
    ЗакладкиГлавные->addTab(Вар1, QStringLiteral("Вельмар"));
    РасчКритЧастКард = new TabCritical;
    ЗакладкиГлавные->addTab(РасчКритЧастКард, QStringLiteral("Расчёт критической частоты карданного вала"));
    АнализПередачи = new TabAnalysis;
    ЗакладкиГлавные->addTab(АнализПередачи, QStringLiteral("Анализ карданной передачи"));

    auto* innerLayout = new QVBoxLayout(Вар1);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    ЗакладкиВар1 = new QTabWidget(Вар1);
    ЗакладкиВар1->setObjectName(QStringLiteral("ЗакладкиВар1"));
    ЗакладкиВар1->tabBar()->setFont(pixelFont(16));
    ЗакладкиВар1->tabBar()->setCursor(Qt::PointingHandCursor);
    ЗакладкиВар1->setDocumentMode(true);
    innerLayout->addWidget(ЗакладкиВар1);

    Вар1Ввод = new TabVvod;
    Вар1РасчУглСилМомент = new TabAngles;
    Вар1РасчСкорУскор = new TabVelocity;
    ЗDмодель = new Tab3D;
    Отчёт = new TabReport;
    БазаИсхДанных = new TabDatabase;
    ЗакладкиВар1->addTab(Вар1Ввод, QStringLiteral("Ввод данных"));
    ЗакладкиВар1->addTab(Вар1РасчУглСилМомент, QStringLiteral("Расчёт углов, сил, моментов"));
    ЗакладкиВар1->addTab(Вар1РасчСкорУскор, QStringLiteral("Расчёт угловых скоростей и ускорений"));
    ЗакладкиВар1->addTab(ЗDмодель, QStringLiteral("3D"));
    ЗакладкиВар1->addTab(Отчёт, QStringLiteral("Отчёт"));
    ЗакладкиВар1->addTab(БазаИсхДанных, QStringLiteral("База данных"));
    ЗакладкиГлавные->setCurrentIndex(0);
    ЗакладкиВар1->setCurrentIndex(0);
}

void TFormGlavn::FormCreate()
{
    // The base folder is the current directory, read once; the executable's own place is never used.
    BaseFolder = QDir::toNativeSeparators(QDir::currentPath());
    if (BaseFolder.size() > 1 && BaseFolder.endsWith(QDir::separator()))
        BaseFolder.chop(1);
    loadJointModels();
}

QWidget* TFormGlavn::clientArea() const
{
    return m_client;
}

void TFormGlavn::fitToScreen(const QSize& available)
{
    // What the window adds around the client area: the frame and title bar (known once shown; a
    // usual title bar before) and the menu bar.
    QSize frame = frameGeometry().size() - geometry().size();
    if (!isVisible() || frame.isEmpty())
        frame = QSize(2 * 4, 30 + 4);
    const int menu = MainMenu ? MainMenu->sizeHint().height() : 0;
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
    Подлючиться->move(outer.width() / 2 - Подлючиться->width() / 2,
                      outer.height() / 2 - Подлючиться->height() / 2);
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
    for (RecordSet* rs : {Query_Данные.get(), QueryMaxРезУгол.get()}) {
        if (!rs || (rs->state() != RecordSet::State::Edit && rs->state() != RecordSet::State::Insert))
            continue;
        try {
            rs->Post();
        } catch (const StorageError& e) {
            Message_Glav().show(QStringLiteral("Изменённая строка таблицы не записана в базу данных."),
                                MessageService::Type::Error, QString::fromUtf8(e.what()));
        }
    }
    PointsCross.clear();
    PointsResUgol.clear();
    PointsLineN.clear();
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
