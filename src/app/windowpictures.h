#pragma once
// The pictures of the window's pages: the tab shown as the report and the clipboard take it (the client
// area with the tab bars at their own places), as paper takes it (the page alone), and the 3D joint as
// its viewer draws it.

#include <QImage>
#include <functional>

class QScrollArea;
class QWidget;
class WindowPage;
struct WindowTabs;

class WindowPictures {
public:
    /// `placeTabBars`: puts the tab bars dy pixels below their places (pinTabBars); `showJoint`: what
    /// showing the 3D tab runs (an off-screen window shows no tab, so it is run before its picture).
    WindowPictures(const WindowTabs& tabs, QWidget* client, QScrollArea* scroll, QWidget* panel,
                   std::function<void(int dy)> placeTabBars, std::function<void()> showJoint);

    /// The tab shown (inner or outer) as the report pictures it: the client area with the tab bars.
    QImage currentTab();
    /// The tab shown as it is printed: its page without the tab bars (the 3D tab: the joint's view;
    /// before connecting, the client area with the connect button).
    QImage currentPage();
    /// A page's picture as the report takes it, in RGB: its tab switched there and back.
    QImage ofPage(WindowPage* page);
    /// The joint's inner tab `index` shown and pictured as the report takes it (also put on the
    /// clipboard, as the report always has).
    QImage ofJointTab(int index);

private:
    bool jointShown() const;
    QImage joint();

    const WindowTabs& m_tabs;
    QWidget* m_client;
    QScrollArea* m_scroll;
    QWidget* m_panel;
    std::function<void(int)> m_placeTabBars;
    std::function<void()> m_showJoint;
};
