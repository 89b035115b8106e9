// The report document on its own: its blocks, the .docx read back with another zip reader and an
// XML parser (and with python-docx where it is installed), the PDF read by poppler, and its texts and
// numbers in the language the program speaks.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "drivelinerun.h"
#include "language.h"
#include "report.h"
#include "reportlines.h"
#include "support/docxtexts.h"
#include "support/outcomecheck.h"

namespace {

/// One picture per tab at the window's and the viewer's sizes, each a flat colour.
std::vector<ReportPicture> tabPictures()
{
    // The order and count matter to the tests: index 0 is «Ввод данных» and index 3 is «3D» in
    // missingPictureRefused, and docxReadBack expects the images to be numbered in this order.
    std::vector<ReportPicture> out;
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    const char* tabs[] = {"Ввод данных", "Расчёт углов", "Скорости", "3D"};
    for (int i = 0; i < 4; ++i) {
        // The first three pictures have the window's size and the last the viewer's, so a report
        // holds two different aspect ratios and the scaling of each can be checked apart.
        QImage image(i < 3 ? QSize(1242, 763) : QSize(999, 693), QImage::Format_RGB888);
        image.fill(colours[i]);
        out.push_back({QString::fromUtf8(tabs[i]), image});
    }
    return out;
}

// Five lines that become blocks 6 to 10 of the sample report. They are ready-made text, so tests
// using them check only how lines are placed and written, not how figures are formatted.
const QStringList kLines{"Bv1= 03,00 grad", "Bh1= 00,65 grad", "Bres1= 03,07 grad", "W1=0", "W2=0"};

// The sample for the tests that do not vary the pictures or lines. Only the title changes; the
// date is passed in as fixed text, so the expected last paragraph does not depend on the day the
// test runs.
ReportDocument sampleReport(const QString& title)
{
    return BuildReport(title, tabPictures(), kLines, QStringLiteral("16.12.2026"));
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data. Most tests build a document in memory, write it into their own temporary folder
// and read it back by independent means. The language applied is state shared by the whole
// program, so a test that changes it must put Russian back.
class TestReport : public QObject {
    Q_OBJECT
private slots:
    // Checks the document before any writer touches it, so a failure here points at BuildReport
    // and not at the .docx or PDF output.
    void blocksInOrder()
    {
        const ReportDocument doc = sampleReport(QStringLiteral("Отчёт о вале"));
        // One empty block, the title, four pictures, five lines and the date: 1 + 1 + 4 + 5 + 1 =
        // 12. A new tab picture or line in the sample shifts every index used below.
        QCOMPARE(doc.blocks.size(), std::size_t(12));
        QCOMPARE(doc.blocks[0].text, QString());
        QCOMPARE(doc.blocks[1].text, QStringLiteral("Отчёт о вале"));
        for (int i = 2; i <= 5; ++i)
            QCOMPARE(doc.blocks[i].kind, ReportBlock::Kind::Picture);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(doc.blocks[6 + i].text, kLines[i]);
        // This is the date label expected while Russian is applied; in English the same block
        // begins with "Date: ", as languageOfTheReport expects.
        QCOMPARE(doc.blocks[11].text, QStringLiteral("日期： 16.12.2026"));
        QCOMPARE(doc.page.topPt, 35.0);
        QCOMPARE(doc.page.bottomPt, 20.0);
        QCOMPARE(doc.page.leftPt, 30.0);
        QCOMPARE(doc.page.rightPt, 10.0);
        QVERIFY(ReportWriterAvailable());
    }

    void docxReadBack_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Отчёт о вале"
                               << "Отчёт о вале";
        // The characters that XML reserves must be escaped on writing and come back unchanged. The
        // emoji lies outside the 16-bit range, so QString holds it as two code units that must be
        // stored as one character.
        QTest::newRow("markup and emoji") << "a < b & \"c\" > 'd' 🚗"
                                          << "a < b & \"c\" > 'd' 🚗";
        // XML 1.0 does not allow U+0001 or U+001F even when escaped, so a title carrying them
        // would make the whole part unreadable unless they are left out.
        QTest::newRow("control characters dropped") << QString("x\u0001y\u001Fz") << "xyz";
        // An empty title still gets its own paragraph. If it were skipped, the pictures and lines
        // would move up by one and the comparison of twelve texts would fail.
        QTest::newRow("empty: two empty paragraphs first") << ""
                                                           << "";
    }

    void docxReadBack()
    {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("отчёт.docx"));
        QVERIFY_OUTCOME(WriteDocx(sampleReport(title), file));

        const QMap<QString, QByteArray> parts = zipEntries(file);
        // The package needs these parts to open as a Word document: the content types, the
        // relations that lead to the main part and to its pictures, the text itself and the
        // styles.
        for (const char* name : {"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                                 "word/_rels/document.xml.rels", "word/styles.xml"})
            QVERIFY2(parts.contains(QString::fromLatin1(name)), name);
        const DocxContent p = parseDocumentXml(parts.value(QStringLiteral("word/document.xml")));
        QVERIFY2(p.xmlError.isEmpty(), qPrintable(p.xmlError));

        // A picture's paragraph carries no text, so the four pictures appear as empty strings.
        // With the leading empty paragraph and the title that makes six, then the five lines and
        // the date follow.
        QStringList expectedTexts{QString(), expected, {}, {}, {}, {}};
        expectedTexts += kLines;
        expectedTexts += QStringLiteral("日期： 16.12.2026");
        QCOMPARE(p.texts, expectedTexts);
        QCOMPARE(p.pictures, (QList<bool>{false, false, true, true, true, true, false, false, false, false,
                                          false, false}));
        for (const QString& jc : p.paragraphJc)
            QCOMPARE(jc, QStringLiteral("center"));
        for (const QString& run : p.runFormats)
            QCOMPARE(run, QStringLiteral("Arial|bold|28|none"));

        // A4 portrait, margins 35 / 20 / 30 / 10 points (in twentieths of a point).
        QCOMPARE(p.page.value("w:pgSz.w:w"), QStringLiteral("11906"));
        QCOMPARE(p.page.value("w:pgSz.w:h"), QStringLiteral("16838"));
        QCOMPARE(p.page.value("w:pgSz.w:orient"), QStringLiteral("portrait"));
        // Twentieths of a point: 35 x 20 = 700, and likewise 400, 600 and 200. The width left for
        // a picture is 11906 / 20 - 30 - 10 = 555.3 points, which gives the 555-point line used
        // below.
        QCOMPARE(p.page.value("w:pgMar.w:top"), QStringLiteral("700"));
        QCOMPARE(p.page.value("w:pgMar.w:bottom"), QStringLiteral("400"));
        QCOMPARE(p.page.value("w:pgMar.w:left"), QStringLiteral("600"));
        QCOMPARE(p.page.value("w:pgMar.w:right"), QStringLiteral("200"));

        // The pictures at their own pixel sizes, placed within the 555-point line: a window picture
        // (931.5 x 572.25 pt at 96 dpi) scaled to 555 x 341, the viewer's to 555 x 385.
        const QList<QSize> pixels{{1242, 763}, {1242, 763}, {1242, 763}, {999, 693}};
        // The media files are numbered from 1 in document order, hence i + 1.
        for (int i = 0; i < 4; ++i) {
            QImage png;
            QVERIFY(
                png.loadFromData(parts.value(QStringLiteral("word/media/image%1.png").arg(i + 1)), "PNG"));
            // The embedded PNG must keep every pixel; fitting to the line may change only the
            // extent stated in the document, which is checked after the loop.
            QCOMPARE(png.size(), pixels[i]);
        }
        // The height follows the width at the same ratio: 555 x 763 / 1242 = 340.95, rounded to
        // 341, and 555 x 693 / 999 = 385 exactly.
        QCOMPARE(p.extentsPt, (QList<QSize>{{555, 341}, {555, 341}, {555, 341}, {555, 385}}));
    }

    // python-docx, a reader written apart from ours, sees the same paragraphs.
    void docxOpensInPythonDocx()
    {
        // The result is nonzero both when the interpreter cannot be started and when the import
        // fails, so either case skips the test instead of failing it.
        if (QProcess::execute(QStringLiteral("/usr/bin/python3"), {"-c", "import docx"}) != 0)
            QSKIP("python3-docx is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("r.docx"));
        QVERIFY(WriteDocx(sampleReport(QStringLiteral("Вал <1>")), file));
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"),
                 {"-c",
                  "import sys, docx\n"
                  "d = docx.Document(sys.argv[1])\n"
                  "s = d.sections[0]\n"
                  "print(len(d.paragraphs), len(d.inline_shapes), s.top_margin.pt, s.bottom_margin.pt,"
                  " s.left_margin.pt, s.right_margin.pt)\n"
                  "print(d.paragraphs[1].text)\n"
                  "print(all(p.alignment == 1 for p in d.paragraphs))\n",
                  file});
        QVERIFY(py.waitForFinished(30000));
        // A script that stops with an error prints fewer lines. value() then gives an empty string
        // for a line that is not there, so the comparisons below fail with a readable message
        // instead of reading past the end.
        const QStringList out = QString::fromUtf8(py.readAllStandardOutput()).split('\n');
        QCOMPARE(out.value(0), QStringLiteral("12 4 35.0 20.0 30.0 10.0"));
        QCOMPARE(out.value(1), QStringLiteral("Вал <1>"));
        // The value 1 is python-docx's code for centred, so this confirms the alignment that
        // docxReadBack reads from the XML.
        QCOMPARE(out.value(2), QStringLiteral("True"));
    }

    void pdfOpens()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("r.pdf"));
        // The file is written and its outcome checked before poppler is looked for, so the writer
        // is exercised even where the reading part is skipped.
        QVERIFY_OUTCOME(WritePdf(sampleReport(QStringLiteral("Отчёт о вале")), file));
        QProcess text;
        // The "-" makes pdftotext print to standard output instead of writing a text file beside
        // the PDF.
        text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        if (!text.waitForStarted())
            QSKIP("poppler-utils is not installed");
        QVERIFY(text.waitForFinished(30000));
        const QString shown = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(shown.contains(QStringLiteral("Отчёт о вале")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("16.12.2026")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Bres1= 03,07 grad")), qPrintable(shown));
    }

    // The lines the report writes follow the language applied: its words and its decimal separator.
    // The expected lines are the readouts and the analysis's input as entered, written out by hand.
    void languageOfTheReport_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QStringList>("expected"); // lines the document holds
        QTest::addColumn<QString>("torsional");    // how the torsional excitation's line begins
        // Both lists hold the same figures, so a row can fail only over words, units or the
        // decimal separator. The last line repeats the entry set up in the test: two joints, 3000
        // per minute and one phase of 0.
        const QStringList russian{
            "Bv1= 03,00 grad",
            "Bh1= 00,65 grad",
            "Bres1= 03,07 grad",
            "W1=314,159 rad/s",
            "W2=315,000 rad/s",
            "日期： 16.12.2026",
            "Анализ карданной передачи: B1v= 03,00, B1h= 00,65, B2v= -02,00, B2h= 01,00 град; n= 3000 об/мин; "
            "фаза 0,00 град"};
        const QStringList english{
            "Bv1= 03.00 deg",
            "Bh1= 00.65 deg",
            "Bres1= 03.07 deg",
            "W1=314.159 rad/s",
            "W2=315.000 rad/s",
            "Date: 16.12.2026",
            "Drive line analysis: B1v= 03.00, B1h= 00.65, B2v= -02.00, B2h= 01.00 deg; n= 3000 rpm; "
            "phase 0.00 deg"};
        QTest::newRow("Russian, docx") << false << false << russian << "Крутильное возбуждение: ";
        QTest::newRow("English, docx") << true << false << english << "Torsional excitation: ";
        QTest::newRow("English, pdf") << true << true << english << "Torsional excitation: ";
    }

    void languageOfTheReport()
    {
        QFETCH(bool, english);
        QFETCH(bool, pdf);
        QFETCH(QStringList, expected);
        QFETCH(QString, torsional);
        // Russian again afterwards, whatever happens: the other tests read Russian texts.
        struct BackToRussian {
            // A destructor is used because QVERIFY, QCOMPARE and QSKIP leave the function by
            // return when they fail or skip, which would jump over a plain call at its end.
            ~BackToRussian() { (void)lang::apply(lang::Language::Russian); }
        } backToRussian;
        // The language has to be applied before the report is built: the calls below turn figures
        // into finished text, and the document then stores only that text.
        if (english)
            QVERIFY(lang::apply(lang::Language::English));
        else
            (void)lang::apply(lang::Language::Russian); // fails only without Qt's own Russian texts

        // Filled by hand, not calculated, so that the expected lines are known: Bres1 = 3.0695
        // must show as 03,07, and W2 = 315 must keep its three decimals as 315,000. Speed::Value
        // asks for the number itself.
        JointReadouts readouts;
        readouts.hasComponents = readouts.hasBres1 = true;
        readouts.B1v = 3;
        readouts.B1h = 0.65;
        readouts.Bres1 = 3.0695;
        readouts.w1 = readouts.w2 = JointReadouts::Speed::Value;
        readouts.W1 = 314.159;
        readouts.W2 = 315;
        DrivelineEntry entry;
        entry.joints = {{3, 0.65}, {-2, 1}};
        entry.phaseDeg = {0};
        entry.nPerMin = 3000;
        const DrivelineRun run = RunDriveline(entry, DrivelineLimits{}, 360);
        QVERIFY(run.done);
        ReportDocument doc =
            BuildReport(QStringLiteral("Report"), tabPictures(), JointReportLines(readouts), "16.12.2026");
        QImage analysis(1242, 763, QImage::Format_RGB888);
        analysis.fill(Qt::cyan);
        const QStringList analysisLines = AnalysisReportLines(run);
        // These blocks go in after BuildReport has finished, so the analysis is added to a
        // document that already holds its date line.
        appendBlocks(doc, {QStringLiteral("Analysis"), analysis}, analysisLines);

        QTemporaryDir dir;
        const QString file = dir.filePath(pdf ? QStringLiteral("r.pdf") : QStringLiteral("r.docx"));
        QVERIFY_OUTCOME(pdf ? WritePdf(doc, file) : WriteDocx(doc, file));
        QString shown;
        if (pdf) {
            QProcess text;
            // Without -nopgbrk pdftotext puts a form feed at the end of each page, which is no
            // part of the report's text.
            text.start(QStringLiteral("pdftotext"), {QStringLiteral("-nopgbrk"), file, QStringLiteral("-")});
            if (!text.waitForStarted())
                QSKIP("poppler-utils is not installed");
            QVERIFY(text.waitForFinished(30000));
            shown = QString::fromUtf8(text.readAllStandardOutput());
        } else {
            const DocxContent p =
                parseDocumentXml(zipEntries(file).value(QStringLiteral("word/document.xml")));
            QVERIFY2(p.xmlError.isEmpty(), qPrintable(p.xmlError));
            shown = p.texts.join(QLatin1Char('\n'));
        }
        // A PDF's long line wraps: compared with the blanks between words made one.
        const QString words = shown.simplified();
        // Only the presence of each line is checked, not its position; the order of blocks is
        // covered by blocksInOrder.
        for (const QString& line : expected)
            QVERIFY2(words.contains(line.simplified()),
                     qPrintable(line + QStringLiteral(" not in:\n") + shown));
        // Every analysis line is written: the torsional excitation (no figure of it checked here)
        // follows the joints' working angles and the fluctuation, in the language's decimals.
        QCOMPARE(analysisLines.size(), 7);
        QVERIFY2(analysisLines.at(3).startsWith(torsional), qPrintable(analysisLines.at(3)));
        // The separator that must not appear: a comma in English, a point in Russian.
        const QChar wrongPoint = english ? u',' : u'.';
        // Takes the first word after the line's opening, which is the figure without its unit. The
        // size check keeps an empty figure from passing merely because it contains no wrong
        // separator.
        const QString figure = analysisLines.at(3).mid(torsional.size()).section(QLatin1Char(' '), 0, 0);
        QVERIFY2(!figure.contains(wrongPoint) && figure.size() > 2, qPrintable(figure));
        // Looks for the other language's unit, which would show that some line was left
        // untranslated.
        if (!pdf)
            QVERIFY(!shown.contains(english ? QStringLiteral("град") : QStringLiteral(" deg")));
    }

    // A picture that could not be taken (a null image) is not saved as a hole in the report: the
    // writer refuses, names the tab, and leaves the place as it was: no new file, an old one intact.
    void missingPictureRefused_data()
    {
        // The rows cover both writers, both kinds of place and both ways a picture enters the
        // document, through BuildReport and through appendBlocks.
        QTest::addColumn<int>("missing"); // index into the tab pictures; 4: the appended picture
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("expected");
        const QString first =
            QStringLiteral("Не удалось снять изображение вкладки «Ввод данных»: отчёт не сохранён.");
        const QString viewer =
            QStringLiteral("Не удалось снять изображение вкладки «3D»: отчёт не сохранён.");
        const QString appended = QStringLiteral(
            "Не удалось снять изображение вкладки «Анализ карданной передачи»: отчёт не сохранён.");
        QTest::newRow("docx, first tab, new file") << 0 << false << false << first;
        QTest::newRow("docx, 3D tab, file there") << 3 << false << true << viewer;
        QTest::newRow("pdf, 3D tab, new file") << 3 << true << false << viewer;
        QTest::newRow("pdf, first tab, file there") << 0 << true << true << first;
        QTest::newRow("docx, appended picture, file there") << 4 << false << true << appended;
        QTest::newRow("pdf, appended picture, new file") << 4 << true << false << appended;
    }

    void missingPictureRefused()
    {
        QFETCH(int, missing);
        QFETCH(bool, pdf);
        QFETCH(bool, existing);
        QFETCH(QString, expected);
        std::vector<ReportPicture> pictures = tabPictures();
        QImage analysis(1242, 763, QImage::Format_RGB888);
        analysis.fill(Qt::cyan);
        // Values 0 to 3 blank a tab picture; 4 blanks the one appended later. The other pictures
        // stay valid, so the name in the message must come from the blank one.
        if (missing < 4)
            pictures[std::size_t(missing)].image = QImage();
        else
            analysis = QImage();
        ReportDocument doc =
            BuildReport(QStringLiteral("Отчёт"), pictures, kLines, QStringLiteral("16.12.2026"));
        appendBlocks(doc, {QStringLiteral("Анализ карданной передачи"), analysis}, {QStringLiteral("Итог")});

        QTemporaryDir dir;
        const QString file = dir.filePath(pdf ? QStringLiteral("r.pdf") : QStringLiteral("r.docx"));
        // Not a valid report on purpose: any writing to the file, even a partial one, would change
        // these bytes.
        const QByteArray before("a report of yesterday");
        // The inner scope closes the file, and so flushes it, before the writer runs on the same
        // path.
        if (existing) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(before);
        }
        const Outcome<void> written = pdf ? WritePdf(doc, file) : WriteDocx(doc, file);
        QVERIFY(!written);
        // Refused means the writer declined because of the content; a place that cannot be written
        // gives NotWritten, as unwritablePlace checks. The two kinds must stay distinct.
        QCOMPARE(written.failure().kind, Failure::Kind::Refused);
        QCOMPARE(written.failure().text, expected);
        if (existing) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), before);
            // The old report must be the only entry, so a temporary file left beside it would fail
            // the test too.
            QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                     QStringList{QFileInfo(file).fileName()});
        } else {
            QVERIFY(QDir(dir.path()).isEmpty(QDir::NoDotAndDotDot | QDir::AllEntries));
        }
    }

    // A failed save says why and leaves no file behind.
    void unwritablePlace()
    {
        QTemporaryDir dir;
        // An ordinary file standing where a folder is needed fails for every user, root included,
        // which a folder without write permission would not.
        QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Two ways for a place to be bad: the parent folder does not exist, or a part of the path
        // is not a folder.
        for (const QString& file : {dir.filePath(QStringLiteral("missing/r.docx")),
                                    dir.filePath(QStringLiteral("not-a-folder/r.docx"))}) {
            // Both writers run while this list is being built, before the loop body starts, so the
            // check that no file exists covers both from the first pass on.
            for (const Outcome<void>& written : {WriteDocx(sampleReport(QStringLiteral("x")), file),
                                                 WritePdf(sampleReport(QStringLiteral("x")), file)}) {
                QVERIFY(!written);
                QCOMPARE(written.failure().kind, Failure::Kind::NotWritten);
                QVERIFY2(written.failure().text.contains(file), qPrintable(written.failure().text));
                QVERIFY(!written.failure().detail.isEmpty()); // the file system's own words
                QVERIFY(!QFile::exists(file));
            }
        }
        // Only the blocker may remain: the writers must neither create the folder "missing" nor
        // leave a temporary file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("not-a-folder")});
    }
};

// Runs the slots in the order they are declared, all in one process. So missingPictureRefused,
// which expects Russian messages, comes after languageOfTheReport and depends on Russian having
// been restored.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
