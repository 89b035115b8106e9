#include "storedsets.h"

#include "dataaccess.h"
#include "datasource.h"
#include "messageservice.h"
#include "tabinput.h"
#include "widgets.h"

StoredSets::StoredSets(DataAccess& data, TabVvod& input, const DataSource& source,
                       std::function<MessageService&()> messages)
    : m_data(data), m_input(input), m_source(source), m_messages(std::move(messages))
{
}

void StoredSets::fillList(const QString& editText, bool reread)
{
    m_input.fillDataSets(m_data.names(reread), editText);
}

void StoredSets::load()
{
    try {
        m_data.load(m_input.dataSetText(),
                    [this](std::size_t column, double value) { m_input.showValue(column, value); });
        m_input.keepLoadedDataSet();
    } catch (const std::exception& e) {
        // Nothing was loaded: the list names again the set whose values the fields still hold, so
        // no calculation or save takes them for the set that was asked for.
        m_input.showLoadedDataSet();
        m_messages().show(m_source.message(tr("Ошибка."), e), MessageService::Type::Information,
                          QString::fromUtf8(e.what()));
    }
}

void StoredSets::save(const QString& model, bool listShowsSaved)
{
    try {
        // Refused before the question about a stored name and before any row is started: the file
        // would take none of it. The fields keep what was typed.
        m_data.connection().checkWritable();
        // On a server another engineer may have changed or deleted the set since it was loaded here.
        if (const auto since = m_data.sinceLoad(model); since != DataAccess::SinceLoad::Unchanged) {
            const QString other = resolveConflict(model, since);
            if (!other.isNull())
                save(other, true);
            return;
        }
        // A name already stored would otherwise get a second row that the load never finds (it
        // takes the first row of a name): the user decides whether the new values replace the set.
        const bool stored = m_data.locate(model);
        if (stored && !askReplace(model))
            return;
        try {
            const BusyCursor busy;
            m_data.save(model, m_input.values(), stored);
        } catch (const DataSetExists&) {
            // Another program stored a set of the name after the look above: the same question.
            if (!askReplace(model) || !m_data.locate(model))
                return;
            const BusyCursor busy;
            m_data.save(model, m_input.values(), true);
        }
        // The list shows a new name at once; its text (and so the loaded set) stays, unless the values
        // were saved under a new name in place of the set loaded: then the list names that set.
        fillList(listShowsSaved ? model : m_input.dataSetText(), true);
        if (listShowsSaved)
            m_input.keepLoadedDataSet();
        m_messages().show(tr("Введено"));
    } catch (const DataSetConflict& e) {
        // Changed between the check above and the save: nothing was written; the same choice.
        const QString other = resolveConflict(model, e.what);
        if (!other.isNull())
            save(other, true);
    } catch (const StorageError& e) {
        // A started row stays pending: the navigator of the data-set grid can cancel it.
        m_messages().show(e.isReadOnly() ? m_data.connection().readOnlyMessage()
                                         : m_source.message(tr("Ошибка."), e),
                          e.isReadOnly() ? MessageService::Type::Error : MessageService::Type::Information,
                          QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        m_messages().show(m_source.message(tr("Ошибка."), e), MessageService::Type::Information,
                          QString::fromUtf8(e.what()));
    }
}

bool StoredSets::askReplace(const QString& model)
{
    return m_messages().ask(
        tr("Набор исходных данных «%1» уже есть в базе.\rЗаменить его значения введёнными?").arg(model));
}

QString StoredSets::resolveConflict(const QString& model, DataAccess::SinceLoad since)
{
    const bool deleted = since == DataAccess::SinceLoad::Deleted;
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
    const int chosen = m_messages().choose(text, buttons);
    if (chosen < 0)
        return {}; // the fields keep what was typed
    if (buttons[chosen] == reload) {
        try {
            m_data.load(model,
                        [this](std::size_t column, double value) { m_input.showValue(column, value); });
            fillList(model, true);
            m_input.keepLoadedDataSet();
        } catch (const std::exception& e) {
            m_messages().show(m_source.message(tr("Ошибка."), e), MessageService::Type::Information,
                              QString::fromUtf8(e.what()));
        }
        return {};
    }
    const QString name =
        m_messages().askText(tr("Новое имя набора исходных данных:"), tr("%1 (копия)").arg(model)).trimmed();
    if (name.isEmpty() || name.compare(model, Qt::CaseInsensitive) == 0)
        return {};
    m_input.setModelName(name);
    return name;
}
