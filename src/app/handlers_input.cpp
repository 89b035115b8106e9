// The tab "Ввод данных": the measurement scheme, and loading and saving stored data sets.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>
#include <memory>

#include "UnitGlavn.h"
#include "database.h"
#include "datasetfields.h"
#include "numericedit.h"
#include "recordset.h"
#include "tabangles.h"
#include "tabinput.h"
#include "widgets.h"

namespace {

// The component and resultant angles of scheme 1 on the angles tab; they mean nothing in scheme 0.
void showSchemeOneAngles(QWidget* anglesTab, bool visible)
{
    for (const char* name : {"Bv1", "Bv2", "Bh1", "Bh2", "SolidAngleBa", "SolidAngleBg"}) {
        if (auto* label = anglesTab->findChild<QLabel*>(QString::fromLatin1(name)))
            label->setVisible(visible);
    }
}

const QString kModelPrompt = QStringLiteral("Ввод исход. данных......");

} // namespace

void TFormGlavn::wireInputHandlers()
{
    connect(Вар1Ввод->ВыборВарРасч, &TRadioGroup::clicked, this, [this] { ВыборВарРасчClick(); });
    // Joint 1's angle turns the 3D yoke whenever its text changes (typed, loaded or calculated).
    connect(Вар1Ввод->NE_Betta1_Вар1, &TbsSkinNumericEdit::changed, this, [this] { NE_Betta1_Вар1Change(); });

    // The list's change event: once per change of its text, whether typed or picked. Picking an
    // entry with another text changes the text first (and the index is already the new one then),
    // so the index change that follows is only a change of its own when the text stayed the same.
    QComboBox* list = Вар1Ввод->ComboBox_Данные;
    struct LastText {
        QString text;
        int index = -1;
    };
    auto last = std::make_shared<LastText>();
    connect(list, &QComboBox::editTextChanged, this, [this, list, last](const QString& text) {
        *last = {text, list->currentIndex()};
        ComboBox_ДанныеChange();
    });
    connect(list, &QComboBox::currentIndexChanged, this, [this, list, last](int index) {
        if (index == last->index && list->currentText() == last->text)
            return;
        *last = {list->currentText(), index};
        ComboBox_ДанныеChange();
    });

    connect(Вар1Ввод->СохрВбазуИсхДанные, &QPushButton::clicked, this, [this] { СохрВбазуИсхДанныеClick(); });
}

void TFormGlavn::ВыборВарРасчClick()
{
    TabVvod& tab = *Вар1Ввод;
    // Which measures are entered depends on the scheme; a hidden field keeps its value.
    // When the scheme's picture cannot be read the error is shown; the picture and the component
    // labels stay as they were.
    auto applyScheme = [&](bool measured, const QString& picture) {
        tab.NE_Betta1_Вар1->setVisible(!measured);
        tab.NE_Betta2_Вар1->setVisible(!measured);
        tab.NE_Ls_Вар1->setVisible(!measured);
        tab.NE_Ls_Вар2->setVisible(measured);
        tab.NE_Betv_Вар2->setVisible(measured);
        QString error;
        if (!tab.loadSchemePicture(filePath(picture), &error)) {
            Message_Glav().show(error, MessageService::Type::Error);
            return;
        }
        showSchemeOneAngles(Вар1РасчУглСилМомент, measured);
    };
    const int index = tab.ВыборВарРасч->ItemIndex();
    if (index == 0)
        applyScheme(false, QStringLiteral("\\Data\\Схема замеров частичная.jpg"));
    if (index == 1)
        applyScheme(true, QStringLiteral("\\Data\\Схема замеров полная.jpg"));
}

void TFormGlavn::ComboBox_ДанныеChange()
{
    const QString text = Вар1Ввод->ComboBox_Данные->currentText();
    try {
        if (!Query_Данные->isActive())
            throw StorageError("Наборы исходных данных не открыты");
        // The file as it is now: another program may have changed a data set since the last look.
        Query_Данные->refresh();
        // The first name in order that begins with the text; when none does, the current row stays.
        Query_Данные->Locate(QStringLiteral("Model"), text,
                             int(LocateOption::CaseInsensitive) | int(LocateOption::PartialKey));
        for (const DataSetField& pair : kDataSetFields)
            (Вар1Ввод->*pair.field)->setValue(Query_Данные->asFloat(pair.column.toString()));
    } catch (const std::exception& e) {
        Message_Glav().show(databaseMessage(QStringLiteral("Ошибка.")), MessageService::Type::Information,
                            QString::fromUtf8(e.what()));
    }
}

void TFormGlavn::СохрВбазуИсхДанныеClick()
{
    const QString model = Вар1Ввод->EditМодель->text();
    if (model == kModelPrompt) {
        Message_Glav().show(QStringLiteral("Введите информацию об исходных данных."));
        return;
    }
    try {
        if (!Query_Данные->isActive())
            throw StorageError("Наборы исходных данных не открыты");
        // Refused before the question about a stored name and before any row is started: the file
        // would take none of it. The fields keep what was typed.
        ADOConnection->checkWritable();
        // A name already stored would otherwise get a second row that the load never finds (it
        // takes the first row of a name): the user decides whether the new values replace the set.
        Query_Данные->refresh();
        const bool stored =
            Query_Данные->Locate(QStringLiteral("Model"), model, int(LocateOption::CaseInsensitive));
        if (stored
            && !Message_Glav().ask(QStringLiteral("Набор исходных данных «%1» уже есть в базе.\rЗаменить его "
                                                  "значения введёнными?")
                                       .arg(model)))
            return;
        writeDataSet(model, stored);
        Message_Glav().show(QStringLiteral("Введено"));
    } catch (const StorageError& e) {
        // A started row stays pending: the navigator of the data-set grid can cancel it.
        if (e.isReadOnly())
            Message_Glav().show(readOnlyFileMessage(), MessageService::Type::Error,
                                QString::fromUtf8(e.what()));
        else
            Message_Glav().show(databaseMessage(QStringLiteral("Ошибка.")), MessageService::Type::Information,
                                QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        Message_Glav().show(databaseMessage(QStringLiteral("Ошибка.")), MessageService::Type::Information,
                            QString::fromUtf8(e.what()));
    }
}

void TFormGlavn::writeDataSet(const QString& model, bool replace)
{
    const BusyCursor busy;
    RecordSet& rs = *Query_Данные;
    Database& db = *ADOConnection;
    db.beginTransaction();
    try {
        if (replace) {
            // Earlier saves may have left more rows of this name: one stays, the one replaced.
            const qint64 keep = rs.asInteger(QStringLiteral("ID"));
            for (int row = rs.RecordCount(); row >= 1; --row) {
                rs.setRecNo(row);
                if (rs.asInteger(QStringLiteral("ID")) != keep
                    && rs.asString(QStringLiteral("Model")).compare(model, Qt::CaseInsensitive) == 0)
                    rs.Delete();
            }
            rs.Locate(QStringLiteral("ID"), QString::number(keep), 0);
            rs.Edit();
        } else {
            rs.Insert();
        }
        rs.setAsString(QStringLiteral("Model"), model);
        for (const DataSetField& pair : kDataSetFields)
            rs.setAsFloat(pair.column.toString(), (Вар1Ввод->*pair.field)->Value());
        rs.Post();
        db.commit();
    } catch (...) {
        db.rollback();
        // Rows deleted from the snapshot are back in the file: read them again. A new row that
        // could not be written stays pending (the grid's navigator can cancel it).
        if (replace) {
            if (rs.state() != RecordSet::State::Browse)
                rs.Cancel();
            rs.open();
            rs.setFieldVisible(QStringLiteral("ID"), false);
        }
        throw;
    }
    // The list shows a new name at once; its text (and so the loaded set) stays.
    fillDataSetList(Вар1Ввод->ComboBox_Данные->currentText(), true);
}
