// Time of a whole report: the four tab pictures taken, the document put together and written, as
// the button does it (the file dialog answered in place). Run by hand under a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" <build>/bin/bench_report [repetitions]
// Prints the minimum and the median in milliseconds and the document's size. Target: under 1.5 s.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "UnitGlavn.h"
#include "benchsupport.h"
#include "database.h"
#include "namedchild.h"
#include "savedialog.h"
#include "startup.h"
#include "tabinput.h"
#include "testsupport.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int repetitions = prepareBench(argc, argv, 10);

    const RuntimeFolder folder;

    WindowFixture fx(folder);
    printMessages(fx);
    TFormGlavn& window = *fx.window;
    click(window, "Подлючиться");
    named<QComboBox>(window.page<TabVvod>(), "ComboBox_Данные")->setCurrentIndex(0);
    click(window, "РасчитатьУгВар1");
    click(window, "РасчитатьСкорУскВар1");
    window.show();
    QApplication::processEvents();
    if (fx.messages->messages.size() > 0)
        return 1;

    const QString report = folder.filePath(QStringLiteral("report.docx"));
    reportDialog(window)->answer = [&report](TspSkinSaveDialog& d) {
        d.FileName = report;
        return true;
    };
    std::vector<double> ms;
    for (int k = 0; k < repetitions; ++k) {
        QElapsedTimer timer;
        timer.start();
        click(window, "SpeedButton1");
        ms.push_back(timer.nsecsElapsed() / 1e6);
        QApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("report (.docx, four pictures), %d repetitions: min %.0f ms, median %.0f ms, max %.0f ms"
                " (target under 1500 ms); document %.0f KiB\n",
                repetitions, ms.front(), ms[ms.size() / 2], ms.back(), QFileInfo(report).size() / 1024.0);
    window.hide();
    return fx.messages->messages.size() > 0 ? 1 : 0;
}
