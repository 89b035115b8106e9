// The figures of a working session, each next to its target, measured in one process under a
// display (xvfb-run -a -s "-screen 0 1280x1024x24" <build>/bin/bench_session [repetitions]):
// start-up to the main window shown (the splash's fixed wait left out), connect, data-set load,
// angles run, the 361-row velocity run against one bare transaction of 361 inserts on the same
// file (the ratio holds on a noisy machine), a whole report, and the process's peak memory.
// Medians of the repetitions, in milliseconds.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

#include "UnitGlavn.h"
#include "benchsupport.h"
#include "database.h"
#include "namedchild.h"
#include "numericedit.h"
#include "recordset.h"
#include "savedialog.h"
#include "startup.h"
#include "tabinput.h"
#include "testsupport.h"

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double timeMs(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

/// A "Name:   123 kB" figure of /proc/self/status, in kB (0 where there is none).
double statusKb(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& l : status.readAll().split('\n'))
        if (l.startsWith(name))
            return l.mid(int(qstrlen(name))).trimmed().split(' ').value(0).toDouble();
    return 0;
}

void line(const char* what, double ms, const char* target)
{
    std::printf("%-44s %9.2f ms   (target %s)\n", what, ms, target);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int n = prepareBench(argc, argv, 15);
    TrySetStyle(app, "Windows10 Blue");

    const RuntimeFolder dir;
    const QString file = dir.databasePath();

    // One window through a whole session first, so that the peak memory is that of a session.
    WindowFixture fx(dir);
    printMessages(fx);
    TFormGlavn& w = *fx.window;
    w.show();
    QApplication::processEvents();
    click(w, "Подлючиться");
    QApplication::processEvents();
    QComboBox* list = named<QComboBox>(w.page<TabVvod>(), "ComboBox_Данные");
    std::vector<double> load, angles, velocity, bare, report;
    // A first run of each kind warms the caches (fonts, charts) and is not counted.
    for (int k = -1; k < n; ++k) {
        const double l = timeMs([&] { list->setCurrentIndex((k + 1) % list->count()); });
        const double a = timeMs([&] { click(w, "РасчитатьУгВар1"); });
        QApplication::processEvents();
        if (k < 0)
            continue;
        load.push_back(l);
        angles.push_back(a);
    }
    named<TbsSkinNumericEdit>(w.page<TabVvod>(), "NE_Betta1_Вар1")->setValue(10);
    named<TbsSkinNumericEdit>(w.page<TabVvod>(), "NE_nMax")->setValue(3000);
    named<TbsSkinNumericEdit>(w.page<TabVvod>(), "NE_Al_до")->setValue(360);
    named<TbsSkinNumericEdit>(w.page<TabVvod>(), "NE_ШагУгла")->setValue(1);
    Database other;
    if (const Outcome<void> opened = other.open(file, databasePassword()); !opened) {
        std::fprintf(stderr, "bench_session: %s\n", qPrintable(opened.failure().text));
        return 1;
    }
    other.exec(QStringLiteral("CREATE TABLE bench_rows (Alfa REAL, W REAL, Alfa2 REAL, E REAL)"));
    std::vector<QVariantList> rows;
    for (int j = 0; j <= 360; ++j)
        rows.push_back({double(j), 300.0 + j, double(j), -double(j)});
    click(w, "РасчитатьСкорУскВар1");
    QApplication::processEvents();
    for (int k = 0; k < n; ++k) {
        velocity.push_back(timeMs([&] { click(w, "РасчитатьСкорУскВар1"); }));
        QApplication::processEvents();
        bare.push_back(timeMs([&] {
            other.beginTransaction();
            other.exec(QStringLiteral("DELETE FROM bench_rows"));
            other.execEach(QStringLiteral("INSERT INTO bench_rows VALUES (?, ?, ?, ?)"), rows);
            other.commit();
        }));
    }
    const QString doc = dir.filePath(QStringLiteral("report.docx"));
    reportDialog(w)->answer = [&doc](TspSkinSaveDialog& d) {
        d.FileName = doc;
        return true;
    };
    for (int k = 0; k < std::min(n, 5); ++k) {
        report.push_back(timeMs([&] { click(w, "SpeedButton1"); }));
        QApplication::processEvents();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMb = usage.ru_maxrss / 1024.0;
    const double privateMb = statusKb("RssAnon:") / 1024.0;
    const double filesMb = statusKb("RssFile:") / 1024.0;
    w.hide();

    // Start-up: a window built (its models loaded) and shown, then its connect.
    std::vector<double> startup, connect;
    qsizetype said = 0;
    for (int k = 0; k < n; ++k) {
        std::unique_ptr<WindowFixture> other;
        startup.push_back(timeMs([&] {
            other = std::make_unique<WindowFixture>(dir);
            other->window->show();
            QApplication::processEvents();
        }));
        printMessages(*other);
        connect.push_back(timeMs([&] { click(other->window, "Подлючиться"); }));
        said += other->messages->messages.size();
    }

    std::printf("medians of %d repetitions\n", n);
    line("start-up to the main window shown", median(startup), "< 300 ms");
    line("connect", median(connect), "< 100 ms");
    line("data-set load", median(load), "< 5 ms");
    line("angles run (angles, curve, forces)", median(angles), "< 5 ms");
    line("velocity run, 361 rows with the rewrite", median(velocity), "< 20 ms");
    line("  bare transaction of 361 inserts (reference)", median(bare), "-");
    std::printf("%-44s %9.2f      (velocity run / bare transaction)\n", "  ratio",
                median(velocity) / median(bare));
    line("report (.docx with four pictures)", median(report), "< 1500 ms");
    std::printf("%-44s %9.1f MB   (target < 150 MB)\n", "peak memory of the session (resident)", peakMb);
    std::printf("%-44s %9.1f MB   (libraries and fonts mapped from files: %.1f MB;\n"
                "%-44s               the software renderer's libLLVM is most of it)\n",
                "  of it the program's own (anonymous)", privateMb, filesMb, "");
    std::printf("(STL load rate and frame time: bench_view3d)\n");
    return said + fx.messages->messages.size() > 0 ? 1 : 0;
}
