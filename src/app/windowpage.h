#pragma once
// A page of the main window: one tab, and what the window does with every tab, found through this
// interface: its title and the guide's section on it, the button F9 presses, whether its figures were
// run and still follow from the inputs, the grids, tables and charts it offers for copying and export,
// its part of the report, and what it keeps between runs. The window's pages are listed once, in
// pagelist.cpp; a page of its own calculation reads its inputs, calculates and shows the figures
// itself, and tells the window through its host when they change.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class MessageService;
class QAbstractButton;
class QAbstractItemView;
class QChartView;
class QWidget;
struct CalculationSession;

/// What the window lends its pages (set once, before the page is first shown).
struct PageHost {
    /// The window's message service (tests put a recorder in its place).
    std::function<MessageService&()> messages;
    /// The runs of the joint's calculation and of the drive line analysis.
    std::function<const CalculationSession&()> session;
    /// The data set's name as typed (offered as file names, printed in headers).
    std::function<QString()> setName;
    /// The page's inputs or figures changed: the stale marks and the report tab's list follow.
    std::function<void()> changed;
};

/// A box on the report tab that adds a page's picture and figures to the report when ticked.
struct ReportOffer {
    QString boxName; // the box's objectName
    QString label;   // its text
};

class WindowPage {
public:
    /// Where the page's tab stands: among the joint's tabs (the first outer tab's), or in the outer
    /// row after them.
    enum class Place { Joint, Main };

    virtual ~WindowPage() = default;

    /// The page's widget; the window's tab widget takes it over.
    virtual QWidget* widget() = 0;
    virtual Place place() const { return Place::Main; }
    /// The tab's text, in the language applied.
    virtual QString title() const = 0;
    /// The anchor of the page's section in the guide (both languages have it).
    virtual QString helpSection() const = 0;

    /// The button F9 presses while the page is shown; none: the page has no calculation.
    virtual QAbstractButton* calculateButton() const { return nullptr; }
    /// The page's figures come from a run (not only the start values).
    virtual bool hasRun() const { return true; }
    /// The figures shown no longer follow from the inputs as they stand.
    virtual bool isStale() const { return false; }

    /// The grids and tables whose cells can be copied and saved, and the charts whose pictures can.
    virtual QList<QAbstractItemView*> tables() const { return {}; }
    virtual QList<QChartView*> charts() const { return {}; }

    /// The box of the report tab that adds this page to the report; none: the report has no part of it.
    virtual std::optional<ReportOffer> reportOffer() const { return std::nullopt; }
    /// The figures written below the page's picture in the report.
    virtual QStringList reportLines() const { return {}; }

    /// Called once with what the window lends, after the window's own parts are built.
    virtual void attach(const PageHost& host) { m_host = host; }

protected:
    const PageHost& host() const { return m_host; }

private:
    PageHost m_host;
};

/// Builds one page (its widget without a parent).
using PageFactory = std::function<WindowPage*()>;
