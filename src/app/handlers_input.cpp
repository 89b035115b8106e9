// The tab "Ввод данных": the measurement scheme, and loading and saving stored data sets.
#include <QCoreApplication>

#include "UnitGlavn.h"
#include "dataaccess.h"
#include "datasource.h"
#include "tabangles.h"
#include "tabinput.h"
#include "widgets.h"

void TFormGlavn::wireInputHandlers()
{
    connect(m_tabs.input, &TabVvod::schemeClicked, this, [this] { ВыборВарРасчClick(); });
    // Joint 1's angle turns the 3D yoke whenever its text changes (typed, loaded or calculated).
    connect(m_tabs.input, &TabVvod::beta1Changed, this, [this] { NE_Betta1_Вар1Change(); });
    connect(m_tabs.input, &TabVvod::dataSetChanged, this, [this] { ComboBox_ДанныеChange(); });
    connect(m_tabs.input, &TabVvod::saveRequested, this, [this] { СохрВбазуИсхДанныеClick(); });
}

void TFormGlavn::ВыборВарРасчClick()
{
    const int index = m_tabs.input->scheme();
    if (index != 0 && index != 1)
        return;
    const bool measured = index == 1;
    // Which measures are entered depends on the scheme; a hidden field keeps its value.
    m_tabs.input->showSchemeFields(measured);
    // When the scheme's picture cannot be read the error is shown; the picture and the component
    // labels stay as they were.
    QString error;
    if (!m_tabs.input->loadSchemePicture(
            filePath(measured ? QStringLiteral("\\Data\\Схема замеров полная.jpg")
                              : QStringLiteral("\\Data\\Схема замеров частичная.jpg")),
            &error, measured ? QStringLiteral("scheme_full") : QStringLiteral("scheme_partial"))) {
        Message_Glav().show(error, MessageService::Type::Error);
        return;
    }
    // The component and resultant angles of scheme 1 mean nothing in scheme 0.
    m_tabs.angles->showSchemeOneAngles(measured);
}

void TFormGlavn::ComboBox_ДанныеChange()
{
    try {
        m_data->load(m_tabs.input->dataSetText(),
                     [this](std::size_t column, double value) { m_tabs.input->showValue(column, value); });
        m_tabs.input->keepLoadedDataSet();
    } catch (const std::exception& e) {
        // Nothing was loaded: the list names again the set whose values the fields still hold, so
        // no calculation or save takes them for the set that was asked for.
        m_tabs.input->showLoadedDataSet();
        Message_Glav().show(m_source->message(tr("Ошибка."), e), MessageService::Type::Information,
                            QString::fromUtf8(e.what()));
    }
}

void TFormGlavn::СохрВбазуИсхДанныеClick()
{
    const QString model = m_tabs.input->modelName();
    // The prompt the tab shows until a name is typed (the same text as the tab's).
    if (model == QCoreApplication::translate("TabVvod", "Ввод исход. данных......")) {
        Message_Glav().show(tr("Введите информацию об исходных данных."));
        return;
    }
    saveDataSet(model);
}

void TFormGlavn::saveDataSet(const QString& model, bool listShowsSaved)
{
    try {
        // Refused before the question about a stored name and before any row is started: the file
        // would take none of it. The fields keep what was typed.
        m_data->connection().checkWritable();
        // On a server another engineer may have changed or deleted the set since it was loaded here.
        if (const auto since = m_data->sinceLoad(model); since != DataAccess::SinceLoad::Unchanged) {
            const QString other = resolveConflict(model, int(since));
            if (!other.isNull())
                saveDataSet(other, true);
            return;
        }
        // A name already stored would otherwise get a second row that the load never finds (it
        // takes the first row of a name): the user decides whether the new values replace the set.
        const bool stored = m_data->locate(model);
        if (stored && !askReplace(model))
            return;
        try {
            const BusyCursor busy;
            m_data->save(model, m_tabs.input->values(), stored);
        } catch (const DataSetExists&) {
            // Another program stored a set of the name after the look above: the same question.
            if (!askReplace(model) || !m_data->locate(model))
                return;
            const BusyCursor busy;
            m_data->save(model, m_tabs.input->values(), true);
        }
        // The list shows a new name at once; its text (and so the loaded set) stays, unless the values
        // were saved under a new name in place of the set loaded: then the list names that set.
        fillDataSetList(listShowsSaved ? model : m_tabs.input->dataSetText(), true);
        if (listShowsSaved)
            m_tabs.input->keepLoadedDataSet();
        Message_Glav().show(tr("Введено"));
    } catch (const DataSetConflict& e) {
        // Changed between the check above and the save: nothing was written; the same choice.
        const QString other = resolveConflict(model, int(e.what));
        if (!other.isNull())
            saveDataSet(other, true);
    } catch (const StorageError& e) {
        // A started row stays pending: the navigator of the data-set grid can cancel it.
        Message_Glav().show(e.isReadOnly() ? m_data->connection().readOnlyMessage()
                                           : m_source->message(tr("Ошибка."), e),
                            e.isReadOnly() ? MessageService::Type::Error : MessageService::Type::Information,
                            QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        Message_Glav().show(m_source->message(tr("Ошибка."), e), MessageService::Type::Information,
                            QString::fromUtf8(e.what()));
    }
}

bool TFormGlavn::askReplace(const QString& model)
{
    return Message_Glav().ask(
        tr("Набор исходных данных «%1» уже есть в базе.\rЗаменить его значения введёнными?").arg(model));
}

QString TFormGlavn::resolveConflict(const QString& model, int sinceLoad)
{
    const bool deleted = DataAccess::SinceLoad(sinceLoad) == DataAccess::SinceLoad::Deleted;
    const QString reload = tr("Загрузить заново");
    const QString newName = tr("Сохранить под новым именем");
    const QStringList buttons = deleted ? QStringList{newName} : QStringList{reload, newName};
    const QString text =
        deleted ? tr("Набор исходных данных «%1» удалён на сервере другим пользователем после того, как был "
                     "загружен.\rВведённые значения не записаны. Сохранить их под новым именем?")
                      .arg(model)
                : tr("Набор исходных данных «%1» изменён на сервере другим пользователем после того, как был "
                     "загружен.\rВведённые значения не записаны. Загрузить набор заново (введённые значения "
                     "будут заменены) или сохранить их под новым именем?")
                      .arg(model);
    const int chosen = Message_Glav().choose(text, buttons);
    if (chosen < 0)
        return {}; // the fields keep what was typed
    if (buttons[chosen] == reload) {
        try {
            m_data->load(
                model, [this](std::size_t column, double value) { m_tabs.input->showValue(column, value); });
            fillDataSetList(model, true);
            m_tabs.input->keepLoadedDataSet();
        } catch (const std::exception& e) {
            Message_Glav().show(m_source->message(tr("Ошибка."), e), MessageService::Type::Information,
                                QString::fromUtf8(e.what()));
        }
        return {};
    }
    const QString name = Message_Glav()
                             .askText(tr("Новое имя набора исходных данных:"), tr("%1 (копия)").arg(model))
                             .trimmed();
    if (name.isEmpty() || name.compare(model, Qt::CaseInsensitive) == 0)
        return {};
    m_tabs.input->setModelName(name);
    return name;
}
