#include "datasetfields.h"

#include "numericedit.h"

DataSetValues dataSetValues(const TabVvod& tab)
{
    DataSetValues v;
    for (const DataSetField& f : kDataSetFields) {
        // Both tables name the same twenty columns (the input tests check it), so every field has its value.
        if (double DataSetValues::*value = DataSetColumnValue(f.column.toUtf8().toStdString()))
            v.*value = (tab.*f.field)->Value();
    }
    return v;
}
