<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Picture</name>
    <message>
        <source>перемещения × %1</source>
        <translation>displacements × %1</translation>
    </message>
    <message>
        <source>Движения нет: при w ≤ %1 кольцо не рассчитывается</source>
        <translation>No motion: at w ≤ %1 the ring is not computed</translation>
    </message>
    <message>
        <source>Движения нет: все перемещения равны нулю</source>
        <translation>No motion: all displacements are zero</translation>
    </message>
    <message>
        <source>Движения нет: перемещения слишком малы для показа</source>
        <translation>No motion: the displacements are too small to show</translation>
    </message>
    <message>
        <source>Движения нет: последний расчёт не завершён</source>
        <translation>No motion: the last calculation did not finish</translation>
    </message>
</context>
</TS>
