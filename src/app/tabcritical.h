#pragma once
// The tab "Расчёт критической частоты карданного вала": shaft speed from the engine and the gearbox,
// critical speed of the shaft tube, and the share of it that the shaft reaches.

#include "windowpage.h"
#include <QWidget>

#include "criticalspeed.h"

class QLabel;
class QPushButton;
class TbsSkinNumericEdit;

class TabCritical : public QWidget, public WindowPage {
    Q_OBJECT
public:
    /// Builds every control at its place with the start values of an example drive line
    /// (3307 min-1, ratio 0.65, tube 8.9/8.2 cm, 40 cm between the joints); results 0.
    explicit TabCritical(QWidget* parent = nullptr);

    // As a page of the window.
    QWidget* widget() override { return this; }
    QString title() const override;
    QString helpSection() const override { return QStringLiteral("critical"); }
    QAbstractButton* calculateButton() const override;

    /// The engine's speed, the gearbox's ratio and the tube's diameters and length as entered.
    CriticalSpeedInput input() const;
    /// The shaft's speed, its critical speed and the share of it the shaft reaches.
    void showResult(const CriticalSpeedResult& r);
    /// Every field, inputs and results, set to 0 (the share's text stays: it describes the last run).
    void clearFields();
    /// Shows or hides the note that the figures shown no longer follow from the inputs.
    void markStale(bool stale);

signals:
    void calculateRequested();
    void clearRequested();
    /// An input field (engine speed, gearbox ratio, diameters, length) changed.
    void inputEdited();

private:
    // engine and gearbox
    QLabel* StaticText63 = nullptr; // "n  max engin="
    TbsSkinNumericEdit* НЕ_Двиг = nullptr;
    QLabel* StaticText64 = nullptr; // "min-1"
    QLabel* StaticText69 = nullptr; // "i max gearbox="
    TbsSkinNumericEdit* НЕ_i_КПП = nullptr;

    // shaft tube, centimetres
    QLabel* StaticText70 = nullptr; // "D="
    TbsSkinNumericEdit* Диам_наруж_вала = nullptr;
    QLabel* StaticText71 = nullptr; // "sm"
    QLabel* StaticText65 = nullptr; // "d="
    TbsSkinNumericEdit* Диам_внутр_вала = nullptr;
    QLabel* StaticText66 = nullptr; // "sm"
    QLabel* StaticText68 = nullptr; // "L="
    TbsSkinNumericEdit* Длина_на_схеме = nullptr;
    QLabel* StaticText67 = nullptr; // "sm"

    QPushButton* SpeedButton4 = nullptr;         // "0 Обнулить"
    QPushButton* Rash_Kritih_chastotu = nullptr; // "Расчитать"

    // results
    QLabel* StaticText72 = nullptr; // "n ="
    TbsSkinNumericEdit* НЕ_кард_вала = nullptr;
    QLabel* Резуль = nullptr;       // the share of the critical speed
    QLabel* StaticText75 = nullptr; // the 80 % note
    QLabel* nКритич = nullptr;      // "n  cr="
    TbsSkinNumericEdit* НЕ_критич_вала = nullptr;
    QLabel* StaticText74 = nullptr; // "об/мин"

    QLabel* Image16 = nullptr; // the scheme that shows which length L is
    QLabel* m_staleMark = nullptr;
};
