// Time of one velocity run over a whole turn by 1 degree (361 rows): Tab_WE rewritten in the file,
// the grid and the three charts refreshed, the four aggregates read. Run by hand under a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" <build>/bin/bench_velocity [repetitions]
// Prints the minimum and the median of the repetitions, in milliseconds. Target: under 20 ms.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QStandardPaths>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "UnitGlavn.h"
#include "benchsupport.h"
#include "dataaccess.h"
#include "database.h"
#include "namedchild.h"
#include "numericedit.h"
#include "recordset.h"
#include "startup.h"
#include "tabinput.h"
#include "tabvelocity.h"
#include "testsupport.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int repetitions = prepareBench(argc, argv, 20);

    const RuntimeFolder folder;

    WindowFixture fx(folder);
    printMessages(fx);
    TFormGlavn& window = *fx.window;
    click(window, "Подлючиться");
    if (fx.messages->messages.size() > 0)
        return 1;
    // The velocity tab in front, as when the user presses its button.
    innerTabs(window)->setCurrentWidget(window.page<TabVelocity>());
    window.show();
    QApplication::processEvents();

    {
        const QSignalBlocker quiet(named<QComboBox>(window.page<TabVvod>(), "ComboBox_Данные"));
        named<QComboBox>(window.page<TabVvod>(), "ComboBox_Данные")->setCurrentIndex(0);
    }
    named<TbsSkinNumericEdit>(window.page<TabVvod>(), "NE_Betta1_Вар1")->setValue(10);
    named<TbsSkinNumericEdit>(window.page<TabVvod>(), "NE_nMax")->setValue(3000);
    named<TbsSkinNumericEdit>(window.page<TabVvod>(), "NE_Al_до")->setValue(360);
    named<TbsSkinNumericEdit>(window.page<TabVvod>(), "NE_ШагУгла")->setValue(1);

    std::vector<double> ms;
    for (int k = 0; k < repetitions; ++k) {
        QElapsedTimer timer;
        timer.start();
        click(window, "РасчитатьСкорУскВар1");
        ms.push_back(timer.nsecsElapsed() / 1e6);
        // Let the window paint between runs, as it would between two clicks.
        QApplication::processEvents();
    }
    if (fx.messages->messages.size() > 0 || window.data().velocityTable().RecordCount() != 361) {
        std::fprintf(stderr, "the run did not write 361 rows\n");
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("velocity run, 361 rows, %d repetitions: min %.2f ms, median %.2f ms, max %.2f ms\n",
                repetitions, ms.front(), ms[ms.size() / 2], ms.back());
    // Hidden before it is destroyed: the window frees its record sets before its grids, and a
    // visible grid asks its record set for titles while it is being hidden.
    window.hide();
    return 0;
}
