#include "drivelinesketch.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <functional>

#include <algorithm>
#include <cmath>

#include "localefmt.h"
#include "widgets.h"

namespace {

constexpr double kTitleHeight = 18;

// The side view's title; a sketch too narrow for the whole of it says only which view it is.
QString sideTitle(const QWidget& sketch)
{
    const QString full =
        QCoreApplication::translate("DrivelineSketch", "Вид сбоку: мощность передаётся слева направо");
    if (QFontMetrics(pixelFont(13)).horizontalAdvance(full) <= sketch.width() - 16)
        return full;
    return QCoreApplication::translate("DrivelineSketch", "Вид сбоку");
}

QString topTitle()
{
    return QCoreApplication::translate("DrivelineSketch", "Вид сверху");
}

// The gearbox output and the axle input are drawn as stubs of half a shaft's length: only their
// directions matter, and the intermediate shafts stay the longest lines of the sketch.
constexpr double kStub = 0.5;

constexpr double kLeftMargin = 34;  // room for "КП"
constexpr double kRightMargin = 44; // room for "мост"
constexpr double kAngleRoom = 18;   // above the side view's joints, for their angles
constexpr double kGroundRoom = 16;  // below the side view, for the ground line
constexpr double kJointRadius = 6;

} // namespace

DrivelineSketch::DrivelineSketch(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_texts = {sideTitle(*this), topTitle()};
}

void DrivelineSketch::showLine(const std::vector<DrivelineVector>& axes, const std::vector<double>& betaDeg)
{
    m_axes.clear();
    m_points.clear();
    m_angleTexts.clear();
    if (axes.size() >= 2 && betaDeg.size() + 1 == axes.size()) {
        m_axes = axes;
        DrivelineVector at;
        m_points.push_back(at);
        for (std::size_t s = 0; s < axes.size(); ++s) {
            const double length = (s == 0 || s + 1 == axes.size()) ? kStub : 1.0;
            at = {at.x + length * axes[s].x, at.y + length * axes[s].y, at.z + length * axes[s].z};
            m_points.push_back(at);
        }
        for (std::size_t k = 0; k < betaDeg.size(); ++k)
            m_angleTexts.push_back(QStringLiteral("β%1 = %2°").arg(k + 1).arg(fmtFixed(betaDeg[k], 2)));
    }
    m_texts = {sideTitle(*this), topTitle()};
    for (const QString& t : m_angleTexts)
        m_texts.append(t);
    update();
}

void DrivelineSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(0xC8, 0xC8, 0xC8));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const double half = std::floor(height() / 2.0);
    p.drawLine(QPointF(6, half), QPointF(width() - 6, half));

    const QFont titleFont = pixelFont(13);
    const QFont textFont = pixelFont(12, false);
    p.setFont(titleFont);
    p.setPen(Qt::black);
    p.drawText(QRectF(8, 2, width() - 16, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter, sideTitle(*this));
    p.drawText(QRectF(8, half + 2, width() - 16, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter, topTitle());
    if (m_points.size() < 3) {
        p.setFont(textFont);
        p.setPen(Qt::darkGray);
        p.drawText(rect(), Qt::AlignCenter, tr("Эскиз передачи появится после расчёта"));
        return;
    }

    // One scale for both views and both directions, so the angles are the true ones and a joint stands
    // above its place in the top view.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;
    for (const DrivelineVector& q : m_points) {
        xMin = std::min(xMin, q.x), xMax = std::max(xMax, q.x);
        yMin = std::min(yMin, q.y), yMax = std::max(yMax, q.y);
        zMin = std::min(zMin, q.z), zMax = std::max(zMax, q.z);
    }
    const QRectF sideArea(kLeftMargin, kTitleHeight + kAngleRoom, width() - kLeftMargin - kRightMargin,
                          half - kTitleHeight - kAngleRoom - kGroundRoom);
    const QRectF topArea(kLeftMargin, half + kTitleHeight + 6, sideArea.width(),
                         height() - half - kTitleHeight - 12);
    double scale = sideArea.width() / std::max(xMax - xMin, 1e-9);
    if (zMax - zMin > 0)
        scale = std::min(scale, sideArea.height() / (zMax - zMin));
    if (yMax - yMin > 0)
        scale = std::min(scale, topArea.height() / (yMax - yMin));
    const double left = sideArea.left() + (sideArea.width() - scale * (xMax - xMin)) / 2 - scale * xMin;
    const double sideMid = sideArea.center().y() + scale * (zMax + zMin) / 2;
    const double topMid = topArea.center().y() + scale * (yMax + yMin) / 2;
    auto side = [&](const DrivelineVector& q) { return QPointF(left + scale * q.x, sideMid - scale * q.z); };
    auto top = [&](const DrivelineVector& q) { return QPointF(left + scale * q.x, topMid - scale * q.y); };

    // The ground under the side view, hatched, and the vehicle's centre line through the gearbox output.
    const double ground = sideMid - scale * zMin + kJointRadius + 5;
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.5));
    p.drawLine(QPointF(sideArea.left() - 20, ground), QPointF(sideArea.right() + 20, ground));
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
    for (double x = sideArea.left() - 16; x < sideArea.right() + 20; x += 10)
        p.drawLine(QPointF(x, ground), QPointF(x - 5, ground + 5));
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashDotLine));
    p.drawLine(QPointF(sideArea.left() - 20, topMid), QPointF(sideArea.right() + 20, topMid));

    const std::size_t n = m_points.size();
    for (auto map : {std::function<QPointF(const DrivelineVector&)>(side),
                     std::function<QPointF(const DrivelineVector&)>(top)}) {
        for (std::size_t s = 0; s + 1 < n; ++s) {
            const bool stub = s == 0 || s + 2 == n;
            p.setPen(QPen(stub ? QColor(0x60, 0x60, 0x60) : QColor(0x1F, 0x4E, 0x9A), stub ? 5 : 6,
                          Qt::SolidLine, Qt::RoundCap));
            p.drawLine(map(m_points[s]), map(m_points[s + 1]));
        }
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(0xFF, 0xD8, 0x40));
        for (std::size_t k = 1; k + 1 < n; ++k)
            p.drawEllipse(map(m_points[k]), kJointRadius, kJointRadius);
        p.setBrush(Qt::NoBrush);
        p.setFont(textFont);
        p.setPen(Qt::black);
        const QPointF start = map(m_points.front());
        const QPointF end = map(m_points.back());
        p.drawText(QRectF(start.x() - kLeftMargin, start.y() - 9, kLeftMargin - 4, 18),
                   Qt::AlignRight | Qt::AlignVCenter, tr("КП"));
        p.drawText(QRectF(end.x() + 5, end.y() - 9, kRightMargin, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   tr("мост"));
    }

    // Each joint's working angle above it in the side view, kept inside the sketch.
    p.setFont(textFont);
    const QFontMetricsF metrics(textFont);
    for (std::size_t k = 0; k < m_angleTexts.size(); ++k) {
        const QPointF at = side(m_points[k + 1]);
        const double w = metrics.horizontalAdvance(m_angleTexts[k]) + 4;
        const double x = std::clamp(at.x() - w / 2, 4.0, width() - 4 - w);
        p.drawText(QRectF(x, at.y() - kJointRadius - 17, w, 16), Qt::AlignCenter, m_angleTexts[k]);
    }
}
