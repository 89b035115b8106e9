#pragma once
// The tab "Ввод данных": every calculation input placed on its scheme picture, the scheme
// choice, the shaft data, the bearing distances, the velocity interval and the data-set controls.

#include <QWidget>

#include "angularvelocity.h"
#include "dataset.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class TbsSkinNumericEdit;

/// The scheme choice "Выбор расчёта：": a titled group of two radio items with an index.
class TRadioGroup : public QWidget {
    Q_OBJECT
public:
    /// The first item starts selected.
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
    /// Index of the selected item, -1 when none.
    int ItemIndex() const;
    /// Selects an item from code (no click event).
    void setItemIndex(int index);
    /// The item's button (owned by the group), nullptr outside the items.
    QRadioButton* item(int index) const;

signals:
    /// The user selected another item (pressing the selected one again is no click).
    void clicked();

private:
    QGroupBox* m_box = nullptr;
    QButtonGroup* m_group = nullptr;
    bool m_settingFromCode = false;
};

class TabVvod : public QWidget {
    Q_OBJECT
public:
    /// Builds every control at its place; scheme 0 chosen, the stored start drawing shown.
    explicit TabVvod(QWidget* parent = nullptr);

    /// Shows the scheme drawing read from `path` (JPEG, PNG or bitmap) at its own size. When the
    /// file is missing or unreadable the picture keeps what it showed, `*error` gets a text that
    /// names the file, and false is returned. In an English run the embedded English copy of
    /// `drawing` (a picture name such as "scheme_full") is shown in place of the file's Russian words.
    bool loadSchemePicture(const QString& path, QString* error = nullptr, const QString& drawing = {});

    /// The chosen measurement scheme: 0 the joint angles entered, 1 the installation measured.
    int scheme() const;
    /// Shows the fields of the scheme (the angles entered, or the measures taken); a hidden field
    /// keeps its value.
    void showSchemeFields(bool measured);

    /// What the twenty fields of a data set now hold (the calculations' inputs are built from it).
    DataSetValues values() const;
    /// Writes one value of a data set into its field; `column` counts the value columns in their
    /// order (kDataSetColumns).
    void showValue(std::size_t column, double value);
    /// The joints' angles the measured geometry gave, into the joint-angle fields every later step
    /// reads (a new text in joint 1's field turns the 3D yoke through its change event).
    void showJointAngles(double beta1Deg, double beta2Deg);
    /// Joint 1's angle and the shaft's maximum speed as the fields hold them.
    double beta1Deg() const;
    double nMaxPerMin() const;
    /// The interval of the velocity run, degrees, as the fields hold them.
    struct VelocityInterval {
        double fromDeg = 0, toDeg = 0, stepDeg = 0;
    };
    VelocityInterval velocityInterval() const;
    /// The velocity run's input: joint 1's angle, the speed, and the interval's end and step as whole
    /// degrees (the field's value rounded; a value beyond an int's range is held at its edge).
    AngularVelocityInput velocityInput() const;

    /// The data-set list: whether an entry is chosen, its text, and its entries replaced by `names`
    /// with `editText` as the text (quietly: no change event, no load).
    bool dataSetChosen() const;
    QString dataSetText() const;
    void fillDataSets(const QStringList& names, const QString& editText);
    /// The list's text and entry as they stand are the loaded set's (after a load that succeeded).
    void keepLoadedDataSet();
    /// Puts the list back to the loaded set's text and entry, quietly (after a load that failed), so
    /// the list names the set whose values the fields hold.
    void showLoadedDataSet();
    /// Whether the typed values may be saved; when not, the save button is disabled and says `why`.
    void setSaveAllowed(bool allowed, const QString& why);
    /// The name typed for a save.
    QString modelName() const;
    void setModelName(const QString& name);

signals:
    /// The user chose the other scheme.
    void schemeClicked();
    /// Joint 1's angle field changed its text (typed, loaded or calculated).
    void beta1Changed();
    /// A value a calculation reads (a data set's field or the velocity interval) changed: typed,
    /// loaded or written by a calculation.
    void valuesEdited();
    /// The data-set list's text changed, typed or picked (once per change).
    void dataSetChanged();
    void saveRequested();

private:
    void wireSignals();
    QString m_loadedText;   // the list's text when the fields' set was loaded
    int m_loadedIndex = -1; // its entry then (-1: none chosen)
    // The list's text and entry last announced: picking an entry changes the text first, so the
    // index change that follows is only a change of its own when the text stayed the same.
    QString m_lastText;
    int m_lastIndex = -1;

    // scheme choice and pictures
    TRadioGroup* ВыборВарРасч = nullptr;
    QLabel* ImageВарРасч = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image5 = nullptr;

    // geometry on the scheme picture
    TbsSkinNumericEdit* NE_Betta1_Вар1 = nullptr;
    TbsSkinNumericEdit* NE_Betta2_Вар1 = nullptr;
    TbsSkinNumericEdit* NE_Ls_Вар1 = nullptr;
    TbsSkinNumericEdit* NE_Ls_Вар2 = nullptr;
    TbsSkinNumericEdit* NE_Betv_Вар2 = nullptr;
    TbsSkinNumericEdit* NE_AltsA_Вар1 = nullptr;
    TbsSkinNumericEdit* NE_AltsG_Вар1 = nullptr;
    TbsSkinNumericEdit* NE_AltoA_Вар1 = nullptr;
    TbsSkinNumericEdit* NE_AltoG_Вар1 = nullptr;
    TbsSkinNumericEdit* NE_Ltopmax_Вар1 = nullptr;
    TbsSkinNumericEdit* NE_Ltopmin_Вар1 = nullptr;

    // shaft data, each field inside the run of blanks of its caption
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText6 = nullptr;
    TbsSkinNumericEdit* NE_nMax = nullptr;
    TbsSkinNumericEdit* NE_W = nullptr;
    TbsSkinNumericEdit* NE_M1 = nullptr;
    TbsSkinNumericEdit* NE_MU = nullptr;

    // bearing distances of the force scheme
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* StaticText12 = nullptr;
    QLabel* StaticText13 = nullptr;
    TbsSkinNumericEdit* NE_L = nullptr;
    TbsSkinNumericEdit* NE_a = nullptr;
    TbsSkinNumericEdit* NE_b = nullptr;
    TbsSkinNumericEdit* NE_e = nullptr;
    TbsSkinNumericEdit* NE_f = nullptr;

    // interval of the velocity calculation
    QGroupBox* GroupBox2 = nullptr;
    QLabel* StaticText61 = nullptr; // "Интервал от"
    QLabel* StaticText62 = nullptr; // "до"
    QLabel* StaticText26 = nullptr; // "градусов"
    QLabel* StaticText59 = nullptr; // "Шаг"
    QLabel* StaticText27 = nullptr; // "градусов"
    TbsSkinNumericEdit* NE_Al_от = nullptr;
    TbsSkinNumericEdit* NE_Al_до = nullptr;
    TbsSkinNumericEdit* NE_ШагУгла = nullptr;

    // stored data sets
    QLabel* StaticText24 = nullptr;
    QComboBox* ComboBox_Данные = nullptr;
    QLineEdit* EditМодель = nullptr;
    QPushButton* СохрВбазуИсхДанные = nullptr;

    // The twenty fields of a data set in the value columns' order (kDataSetColumns).
    QList<TbsSkinNumericEdit*> m_dataSetFields;
};
