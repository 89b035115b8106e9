<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Language</name>
    <message>
        <source>Неизвестный язык «%1»: укажите --lang ru или --lang en.</source>
        <translation>Unknown language “%1”: give --lang ru or --lang en.</translation>
    </message>
</context>
</TS>
