<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CEditor</name>
    <message>
        <location filename="../src/editor/ceditor.cpp" line="248"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/editor/ceditor.cpp" line="317"/>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/editor/ceditor.cpp" line="382"/>
        <location filename="../src/editor/ceditor.cpp" line="413"/>
        <source>Unable to open the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/editor/ceditor.cpp" line="382"/>
        <source>Another project operation is still running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <location filename="../src/editor/cstartup.cpp" line="50"/>
        <source>&lt;center&gt;OpenGL acceleration is not available.&lt;br&gt;Upgrade your graphics drivers. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/editor/cstartup.cpp" line="54"/>
        <source>View instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/editor/cstartup.cpp" line="56"/>
        <source>Application is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/editor/cstartup.cpp" line="58"/>
        <source>Unable to initialize.
Error %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/editor/cstartup.cpp" line="65"/>
        <source>Quillon: Unable to init</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
