#include "reportlines.h"

#include <QCoreApplication>

#include "localefmt.h"

namespace {

/// An angle: at least two integer digits, two decimals ("03,07").
QString angleText(double degrees)
{
    return fmtPattern("00.00", degrees);
}

/// A speed readout: at least three integer digits and three decimals ("012,346").
QString readout(double value)
{
    return fmtPattern("000.000", value);
}

} // namespace

QStringList JointReadoutTexts(const JointReadouts& r)
{
    using Speed = JointReadouts::Speed;
    QStringList texts;
    texts << (r.hasComponents ? QCoreApplication::translate("Report", "Bv1= %1 grad").arg(angleText(r.B1v))
                              : QStringLiteral("B1v="));
    texts << (r.hasComponents ? QCoreApplication::translate("Report", "Bh1= %1 grad").arg(angleText(r.B1h))
                              : QStringLiteral("B1h="));
    texts << (r.hasBres1 ? QCoreApplication::translate("Report", "Bres1= %1 grad").arg(angleText(r.Bres1))
                         : QStringLiteral("Solid angle Ba="));
    switch (r.w1) {
    case Speed::Initial:
        texts << QStringLiteral("W1=");
        break;
    case Speed::Zero:
        texts << QStringLiteral("W1=0");
        break;
    case Speed::Value:
        texts << QStringLiteral("W1=") + readout(r.W1) + QStringLiteral(" rad/s");
        break;
    }
    switch (r.w2) {
    case Speed::Initial:
        texts << QStringLiteral("W2=") << QCoreApplication::translate("Report", "% W 1 от W 2=");
        break;
    case Speed::Zero:
        texts << QStringLiteral("W2=0") << QCoreApplication::translate("Report", "% W1 от W2=0");
        break;
    case Speed::Value:
        texts << QStringLiteral("W2=") + readout(r.W2) + QStringLiteral(" rad/s")
              << QCoreApplication::translate("Report", "% W1 от W2=%1%").arg(readout(r.percent));
        break;
    }
    return texts;
}

QStringList JointReportLines(const JointReadouts& r)
{
    return JointReadoutTexts(r).mid(0, 5);
}

QStringList AnalysisReportLines(const DrivelineRun& run)
{
    QStringList lines;
    for (const std::string& line : DrivelineReportLines(run, localeSeparators()))
        lines.append(QString::fromStdString(line));
    return lines;
}
