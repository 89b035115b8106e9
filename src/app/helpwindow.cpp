#include "helpwindow.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "language.h"

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ОкноСправки"));
    setWindowTitle(tr("Справка: методы расчёта"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("ТекстСправки"));
    m_browser->setOpenExternalLinks(true);
    layout->addWidget(m_browser);
    resize(900, 720);
}

QString HelpWindow::guideResource()
{
    const QString own = QStringLiteral(":/guide/guide_%1.html").arg(lang::code(lang::current()));
    return QFile::exists(own) ? own : QStringLiteral(":/guide/guide_ru.html");
}

void HelpWindow::showSection(const QString& anchor)
{
    if (!m_loaded) {
        m_browser->setSource(QUrl(QLatin1String("qrc") + guideResource()));
        m_loaded = true;
    }
    m_browser->scrollToAnchor(anchor);
    show();
    raise();
    activateWindow();
    // A first show lays the text out anew: scroll once more when it has its width.
    m_browser->scrollToAnchor(anchor);
}
