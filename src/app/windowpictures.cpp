/*
 * Turns what the window shows into images. A request first settles whether the 3D joint is the
 * page in view; if so its viewer draws the picture, otherwise the widgets are grabbed. The calls
 * that picture a chosen page switch the tabs first and then go through the same path as the tab
 * shown.
 */
#include "windowpictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "glsceneviewer.h"
#include "tab3d.h"
#include "windowparts.h"

// The tabs are kept by reference, so the caller's struct must outlive this object.
WindowPictures::WindowPictures(const WindowTabs& tabs, QWidget* client, QScrollArea* scroll, QWidget* panel,
                               std::function<void(int)> placeTabBars, std::function<void()> showJoint)
    : m_tabs(tabs), m_client(client), m_scroll(scroll), m_panel(panel),
      m_placeTabBars(std::move(placeTabBars)), m_showJoint(std::move(showJoint))
{
}

QImage WindowPictures::joint()
{
    if (!m_tabs.joint->isVisible())
        m_showJoint();
    return m_tabs.joint->viewer().CreateSnapShotImage();
}

bool WindowPictures::jointShown() const
{
    // Both rows are checked, since the joint stays current on the inner row while another outer
    // tab is shown.
    return m_tabs.main->currentWidget() == m_tabs.var1 && m_tabs.inner->currentWidget() == m_tabs.joint;
}

QImage WindowPictures::currentTab()
{
    // The 3D joint is taken from its viewer; any other tab as the client area shows it.
    if (jointShown())
        return joint();
    // The tab bars at their own places, as the window shows them unscrolled.
    m_placeTabBars(0);
    const QImage picture = m_client->grab().toImage();
    // Back to the scrolled position, or the bars would stay out of view in a scrolled window.
    m_placeTabBars(m_scroll->verticalScrollBar()->value());
    return picture;
}

QImage WindowPictures::currentPage()
{
    if (jointShown())
        return joint();
    // Before connecting the client area holds the connect button alone: that is what is shown.
    if (m_panel->isHidden())
        return m_client->grab().toImage();
    QWidget* page = m_tabs.main->currentWidget() == m_tabs.var1 ? m_tabs.inner->currentWidget()
                                                                : m_tabs.main->currentWidget();
    return page->grab().toImage();
}

QImage WindowPictures::ofJointTab(int index)
{
    // Switches the inner row only and leaves it there, so the joint's outer tab must already be
    // current.
    m_tabs.inner->setCurrentIndex(index);
    const QImage picture = currentTab().convertToFormat(QImage::Format_RGB888);
    QGuiApplication::clipboard()->setImage(picture);
    return picture;
}

QImage WindowPictures::ofPage(WindowPage* page)
{
    // Both indexes are saved because a joint page changes both rows.
    const int outer = m_tabs.main->currentIndex();
    const int inner = m_tabs.inner->currentIndex();
    if (page->place() == WindowPage::Place::Joint) {
        m_tabs.main->setCurrentWidget(m_tabs.var1);
        m_tabs.inner->setCurrentWidget(page->widget());
    } else {
        m_tabs.main->setCurrentWidget(page->widget());
    }
    const QImage picture = currentTab().convertToFormat(QImage::Format_RGB888);
    m_tabs.inner->setCurrentIndex(inner);
    m_tabs.main->setCurrentIndex(outer);
    return picture;
}
