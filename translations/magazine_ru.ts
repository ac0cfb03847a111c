<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AnimationKind</name>
    <message>
        <source>No frames</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioKind</name>
    <message>
        <source>No audio file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddRemoveItemCommand</name>
    <message>
        <source>Insert %1 block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBarStyleCommand</name>
    <message>
        <source>Set bar size to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set bar color to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set bar buttons color to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set bar gradient to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widgets go below bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widgets can cover bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide bottom bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show bottom bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide top bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show top bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide bars on scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep bars visible on on scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space between buttons %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button padding %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar margins %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable blur effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable blur effect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBasePropertyCommand</name>
    <message>
        <source>Change base property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set user script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page property %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages property %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBlockPropertiesCommand</name>
    <message>
        <source>Change block geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change blocks geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item x position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change items x position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCacheController</name>
    <message>
        <source>Another package operation is running; the package %1 was not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another package operation is running; the package %1 was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder can be created beside the working folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working folder %1 cannot be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCharacterMap</name>
    <message>
        <source>Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChartEditor</name>
    <message>
        <source>Chart editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add column </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate random data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChartModel</name>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCircleMenuCommand</name>
    <message>
        <source>Set circle menu color to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu hihglight color to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu border color to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu font color to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu border size to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu font familty to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu font size to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set font bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set font non-bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu font italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu font non-italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu radius to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu width to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu height to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu gradient to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu delegate width to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu delegate height to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu delegate speed to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu left margin to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu left margin Y to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu right margin to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu right margin Y to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu angle to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu angle right to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show circle menu submenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show circle menu submenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu delegate X to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu delegate Y to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider angle to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider width to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider pin colors to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider pin size to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider border size to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider font color to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider border color to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider left X to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider left Y to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider right X to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider right Y to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider pin gradient to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider font size to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu not reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu right-reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu not right-reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu not vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider angle left to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider angle right to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu slider background color to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu color preset to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu geometry preset to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCodeEditor</name>
    <message>
        <source>The text could not be converted for saving. The file %1 was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CContentController</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another package operation is running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CContentTreeMenu</name>
    <message>
        <source>Add page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste item into selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste item after selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCreateItemCommand</name>
    <message>
        <source>Add page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add block group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create block group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The New Page</source>
        <comment>Default title of a new page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The New Group</source>
        <comment>Default title of a new group</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The </source>
        <comment>Prefix to blocks title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataAnalizer</name>
    <message>
        <source>not a kind of file the editor imports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longer than %1 bytes; only its beginning is imported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataCacher</name>
    <message>
        <source>not copied: its content could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a readable image: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataConverter</name>
    <message>
        <source>cannot read page image %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stopped: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed with exit code %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not converted: its content could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mudraw made no pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg made no frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg made no snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not converted: no cached copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg made no re-encoding</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataHasher</name>
    <message>
        <source>file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataType</name>
    <message>
        <source>All supported files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QML add-ons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table databases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDatabaseConverter</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a spreadsheet or an archive, not a table file. Save the sheet as CSV and import that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a text file. Import a CSV, XML or HTML table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a table file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an element with more than %2 attributes; a table can have at most %2 columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be downloaded: it leads to an address that is not a web address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be downloaded: the server answered with error %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be downloaded: it is larger than %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be downloaded: the server did not answer in %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be downloaded: the file could not be written to the temporary folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be downloaded: it leads to this computer or its local network, which tables may not reach unless the setting %2 allows it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be downloaded: the server could not be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The delimiter and the text qualifier must differ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No table is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some records had more fields than the header; the extra fields have columns of their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) had fewer fields than the header and were padded with empty fields.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The table has %1 columns or more; a table can have at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table has no fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These pictures are missing, are no pictures or lie outside the table&apos;s folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDelegatePropertyCommand</name>
    <message>
        <source>Change block property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change block&apos;s font property %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDesktopGuard</name>
    <message>
        <source>Refused to open %1 outside the program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDnDWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select files or drag files here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDownloadManager</name>
    <message>
        <source>the address, or one it led to, is not one this program may load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server answered with error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not answer in %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written to the temporary folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server could not be reached; is there a network connection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the address, or one it led to, is on this computer or its local network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditor</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Unable to open the project</source>
        <translation>Не удалось открыть проект</translation>
    </message>
    <message>
        <source>Another project operation is still running.</source>
        <translation>Другая операция с проектом ещё выполняется.</translation>
    </message>
    <message>
        <source>Add media...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to redistribute widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PageLayout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select align method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the Alignment field is enabled, all widgets on the page are realigned automatically when a new one is added or an existing one deleted.

If Alignment is disabled, a newly added widget is placed in the center of the page, without affecting the placement of the other widgets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show widgets adding panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a gallery widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a video widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a text widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a PDF document widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a web widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an interactive image widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an audio widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an animated widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a camera widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an online video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an online map widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a chart widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a 3D model widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a calendar widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a database widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a controls widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Action Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected item actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspend actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview current presentation in full-screen mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise selected item one step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower selected item one step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Centeres Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Centeres Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize to max height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize to max width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to page width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to page height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulates an mobile version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile compatible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show bounding box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project preview at different screen resolutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:3       2048x1536   iPad 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            1024x768     iPad 1,2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            320x240       Android</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:2       960x640       iPhone 4,4s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            480x320       iPhone 3GS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:10   1280x800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            800x480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17:10   1024x600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:9     1920x1080   iPhone 6 Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            1334x750     iPhone 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            1134x640     iPhone 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            854x480       Android</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            640x360       Android</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workspace zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor pre&amp;ferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For&amp;mat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Widgets layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;nspectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the magazine to disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the current magazine view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Video Format Compatibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single thread render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artic&amp;le</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interactive image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;udio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;nimation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;YouTube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3d model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply current style to page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply current &amp;style to presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set style as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear default style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create from Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Symmetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertically by 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertically by 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertically by 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertically by 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Horizontally by 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontally by 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Horizontally by 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontally by 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Portrait mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Landscape mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Separate windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show inspectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide inspectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ci&amp;rclemenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quillon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quillon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quillon Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Service and Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo stack view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled project</source>
        <comment>new project name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The New Page</source>
        <comment>Default title of new page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Magazine...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a project package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Unable to open the project&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&lt;br&gt;&lt;br&gt;%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;This file was created by a newer version of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;This file was created by a older version of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will now convert your file to a current version. Project might not look exactly like the original version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Magazine...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;The project was not saved&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your last session closed unexpectedly, and its work cannot be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the files it left behind? Choose No to keep them in a folder of their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files of the last session were kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your last session closed unexpectedly.
Restore previous session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Do you want to save the changes?&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Your changes will be lost if you don&apos;t save them.&lt;/nobr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Automatically align?&lt;/h3&gt;&lt;br&gt;If the Alignment field is enabled, all widgets on the page are realigned automatically when a new one is added or an existing one deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Temporarily disabled support for the 3D widget&lt;/h3&gt;&lt;p&gt;Please add your 3D models through the online service Sketchfab (https://sketchfab.com) and show them with a web widget. We are glad to help you port 3D models from the previous version.&lt;/p&gt;&lt;a style=&quot;color:#0381ef;&quot; href=&quot;%1&quot;&gt;How to use sketchfab&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Convert video for better compatibility?&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;nobr&gt;If you want your videos to have highest compatibility with target devices&lt;/nobr&gt; (Mac OS X, older iOS versions or all Android devices)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag&apos;n&apos;drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo:</source>
        <translation>Отменить:</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo:</source>
        <translation>Повторить:</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>Удалить элементы</translation>
    </message>
    <message>
        <source>The last session could not be restored. Its files were kept.</source>
        <translation>Прошлый сеанс не удалось восстановить. Его файлы сохранены.</translation>
    </message>
    <message>
        <source>They could not be moved and stay in %1. Save the project to keep them.</source>
        <translation>Их не удалось переместить, они остаются в %1. Сохраните проект, чтобы не потерять их.</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>Orientation changed</source>
        <translation>Ориентация изменена</translation>
    </message>
    <message>
        <source>Transpose pages</source>
        <translation>Поворот страниц</translation>
    </message>
    <message>
        <source>Copy page geometry</source>
        <translation>Копирование геометрии страницы</translation>
    </message>
    <message>
        <source>The splash screen &quot;%1&quot; is not a file of the project; the bundle has no splash screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The splash screen &quot;%1&quot; is missing; the bundle has no splash screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presentation was not exported. The project itself is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presentation was exported to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A style needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A style name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A style name cannot start or end with a blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a name the editor uses for its own settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set page blocks style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set magazine style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set magazine pages font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The style was not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected style: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;A newer version is available. Do you want to download update?&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start it with its launcher:
%1

The folder holds the player and the presentation; copy it whole to the kiosk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project package was saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Mobile saves the package only; it builds no player bundle. For a presentation that plays on its own, use Export to Windows or Export to Mac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files of the last session were not set aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files are added to the current page: choose a page first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project in the package cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditorDataProcessor</name>
    <message>
        <source>Photoshop documents (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be prepared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be copied into the temporary folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Process new data (%n files remaining)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>nothing to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set user script</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Added %n images</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Some files were not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files cannot be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported files become widgets of the current page, and no page is chosen. Choose a page in the content tree, or add one, and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page the files were for is gone; choose a page and add them again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditorPropertyCommand</name>
    <message>
        <source>Page layout: free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page layout: random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page layout: symmetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page layout: vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page layout: vertically by 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page layout: vertically by 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page layout: horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page layout: horizontally by 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page layout: horizontally by 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile compatible on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile compatible off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditorUtils</name>
    <message>
        <source>Select color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no page preview to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Left</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Center</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Center</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Left</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Center</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Right</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justify</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darken</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighten</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substract</source>
        <comment>Blend mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burn</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circles</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drip</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shatter</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiral</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripes</source>
        <comment>VideoMaskType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No wrap</source>
        <comment>WrapMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word wrap</source>
        <comment>WrapMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap anywhere</source>
        <comment>WrapMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain text</source>
        <comment>Text format</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatted text</source>
        <comment>Text format</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtraLight</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DemiBold</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExtraBold</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <comment>FontWeight</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MixedCase</source>
        <comment>Capitalization</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AllUppercase</source>
        <comment>Capitalization</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AllLowercase</source>
        <comment>Capitalization</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SmallCaps</source>
        <comment>Capitalization</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitalize</source>
        <comment>Capitalization</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <comment>Controls3d</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <comment>Controls3d</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <comment>Controls3d</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <comment>Table layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>Table layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <comment>Table layout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button</source>
        <comment>Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider</source>
        <comment>Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextArea</source>
        <comment>Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextField</source>
        <comment>Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumbler</source>
        <comment>Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageButton</source>
        <comment>Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <comment>Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>WebPopupBehavior</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in the same window</source>
        <comment>WebPopupBehavior</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>Fill mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <comment>Fill mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>Fill mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile</source>
        <comment>Fill mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TileVertically</source>
        <comment>Fill mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TileHorizontally</source>
        <comment>Fill mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad</source>
        <comment>Fill mode</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEngineGuard</name>
    <message>
        <source>Refused to load %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExitGuard</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormAbout</name>
    <message>
        <source>About Quillon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright &amp;copy; %1 %2. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormExport</name>
    <message>
        <source>Exporting project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting project... This may take a few minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export needs a name that does not start with a dot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bundle cannot be exported into the editor&apos;s working or temporary folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists in %2. Choose another name or remove it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made there. Is the folder writable?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project package %1 cannot be copied: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The splash screen %1 cannot be copied: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export script %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export script %1 does not start: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export script did not finish within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export script crashed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export script ended with exit status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the folder %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying the project package...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying the splash screen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding the player and its launcher. This may take a few minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presentation is exported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormImportDatabase</name>
    <message>
        <source>Import database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the source url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to download file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select a local file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to create a blank table. Start by entering a non-zero number of columns and rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview file content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to continue import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select XML element tag name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table preview of the input parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to complete the table import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select field separator for an CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text qualifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <comment>Delimiter name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <comment>Delimiter name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <comment>Delimiter name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <comment>Delimiter name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Delimiter name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the url.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This url is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some pictures were not imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table cannot be imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table was imported with changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormSqlDataSettings</name>
    <message>
        <source>Field editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the page title font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page title font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets whether the text is underlined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to make the font italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page title font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the font&apos;s weight. The weight can be one of:
Thin
Light
ExtraLight
Normal - the default
Medium
DemiBold
Bold
ExtraBold
Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the capitalization for the text.
MixedCase - This is the normal text rendering option where no capitalization change is applied.
AllUppercase - This alters the text to be rendered in all uppercase type.
AllLowercase - This alters the text to be rendered in all lowercase type.
SmallCaps - This alters the text to be rendered in small-caps type.
Capitalize - This alters the text to be rendered with the first character of each word as an uppercase character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the letter spacing for the font.
Letter spacing changes the default spacing between individual letters in the font. A positive value increases the letter spacing by the corresponding pixels; a negative value decreases the spacing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the selected field:
- Always
- Never
- When the item is selected
- When the item is not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render field content as:
- Text
- Image
- Video
- Audio
- Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field sorting. Field with higher values are shown above fields with lower values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field coordinates as a percentage relative to the container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field size as a percentage relative to the container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-axis field rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point about which the widget is rotated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The widget background fill color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color of the border around the widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template field: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field name in the template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table field: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field name in the table corresponds to that in the template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to jump to the previous field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to jump to the next field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to skip the current field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every change takes effect as it is made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template whose fields you are choosing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormSqlSettings</name>
    <message>
        <source>SQL Vurozire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an existing database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field to edit the SQL query.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to cancel all changes to the query.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field name in the condition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field to sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending or descending sorting order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First row number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of output rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTableView { background: #333; } QTableView::item { padding: 2px; } QTableView::item:selected { background: #0381ef; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data table. To change value, double-click the field, enter new value and click Enter. If ‘Download at start’ is enabled, any changes will be overwritten next time the table is updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to add a new row at the end of the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to delete selected row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change selected cells.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormTemplates</name>
    <message>
        <source>Create new project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template %1 cannot be copied to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template could not be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the samples from %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list holds no samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The samples could not be loaded from %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFormWidgets</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a gallery widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a video widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a text widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a PDF document widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a web widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an interactive image widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an audio widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an animated widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a camera widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an online video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an online map widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a chart widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a 3D model widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a database widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a calendar widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a controls widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGenericMapModel</name>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGuardedReply</name>
    <message>
        <source>%1 is on this computer or its local network, which presentations may not reach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network is gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInspector</name>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level of widget opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The widget background fill color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color of the border around the widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorizing a grayscale image or making the image monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curvature of the widget edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The widget&apos;s background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A larger radius increases the blur effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur mask enables blurring widget areas to create a depth of field effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mask image can be used to make widget areas transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An overlaid image is an image that is rendered over the widget contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay blending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blending mode for the overlaid image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <comment>Inspector&gt;Appearance&gt;Advanced</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <comment>Inspector&gt;Appearance&gt;Advanced</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button color</source>
        <comment>Inspector&gt;Appearance&gt;Advanced</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel height</source>
        <comment>Inspector&gt;Appearance&gt;Advanced</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider color</source>
        <comment>Inspector&gt;Appearance&gt;Advanced</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blurred</source>
        <comment>Inspector&gt;Appearance&gt;Advanced</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show on child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deprecated</source>
        <comment>Inspector&gt;Appearance&gt;Advanced</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <comment>Inspector&gt;Appearance&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected color</source>
        <comment>Inspector&gt;Appearance&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border color</source>
        <comment>Inspector&gt;Appearance&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected border color</source>
        <comment>Inspector&gt;Appearance&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border size</source>
        <comment>Inspector&gt;Appearance&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <comment>Inspector&gt;Appearance&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Font color</source>
        <comment>Inspector&gt;Appearance&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image position</source>
        <comment>Inspector&gt;Appearance&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size</source>
        <comment>Inspector&gt;Appearance&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumbler visible elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x offset: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y offset: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default (glossy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default (flat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black &amp; Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White &amp; Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red &amp; Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOC style:
Titles - list of page titles
Icons - page thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The effect that is applied to the page when the TOC is open:
None - no effect
Blur - blur effect
Desaturate - B&amp;W effect
Blank - background color fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon position:
Bottom - horizontal bottom
Left - vertical left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address of the SMTP mail server, for example smtp.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standart port for ssl 465</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The e-mail account, for example user@example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The e-mail account password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sender&apos;s e-mail address visible to the recipient. May differ from the actual address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo booth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subject of the e-mail message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your photo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text of the e-mail message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to hide the page title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the page title font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page title font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets whether the text is underlined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to make the font italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page title font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font weight:
Thin
ExtraLight
Light
Normal
Medium
DemiBold
Bold
ExtraBold
Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitalization:
MixedCase - as typed
AllUppercase - all capital letters
AllLowercase - all small letters
SmallCaps - small capital letters
Capitalize - the first letter of each word in capitals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the letter spacing for the font.
Letter spacing changes the default spacing between individual letters in the font. A positive value increases the letter spacing by the corresponding pixels; a negative value decreases the spacing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to hide the widget title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the title position:
Top Left
Top Center
Top Right
Bottom Left
Bottom Center
Bottom Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set this property to wrap the text to the widget width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable word wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the widget title font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widget title font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widget title font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text indent in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the text format&apos;s font family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to make the font underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter spacing changes the default spacing between individual letters in the font.
A positive value increases the letter spacing by the corresponding pixels; a negative value decreases the spacing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal alignment of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical alignment of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set this property to wrap the text to the widget&apos;s width:
No Wrap - no wrapping will be performed.
Word Wrap (default) - wrapping is done on word boundaries only.
Wrap Anywhere - wrapping is done at any point on a line, even if it occurs in the middle of a word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This property determines how the line height is specified. The possible values are:
Proportional (default) - this sets the spacing proportional to the line.
Fixed - this sets the line height to a fixed line height (in pixels).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the line height for the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <comment>widget geometry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the horizontal position of the widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value in pixels is auxiliary and is converted into a relative value.
It changes with variations in the project size or widget rearrangement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the vertical position of the widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of the widget as a percentage of the presentation size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the widget as a percentage of the presentation size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle of the widget rotation about the X axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle of the widget rotation about the Y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle of the widget rotation about the Z axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point about which the widget is rotated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent the widget from expanding to full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent user interaction with the widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent input actions with the widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show widget controls:
- Maximize – only when expanded to full screen
- Always – always show
- Never – never show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate to disable free widget dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not unload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to link widget to an existing database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a file with a script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to make background static while scrolling page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlaying images on the page The image is displayed over any widgets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to display the image over navigation bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to make overlay static while scrolling page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A thumbnail used in the table of contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a snapshot of the current page in the workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file selection for email attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page scrollable area width as a percentage to screen width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page scrollable area height as a percentage to screen height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoomable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to scroll page-by-page vertically, in screen height increments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snap vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to scroll page-by-page horizontally, in screen width increments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snap horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page scroll cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page scroll cache</source>
        <comment>Inspector&gt;Page&gt;Geometry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load visible elements</source>
        <comment>Inspector&gt;Page&gt;Geometry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free invisible elements</source>
        <comment>Inspector&gt;Page&gt;Geometry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load on scroll stop</source>
        <comment>Inspector&gt;Page&gt;Geometry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollbar</source>
        <comment>Inspector&gt;Page&gt;Scrollbar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to hide scrollbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollbar size as a percentage to screen size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollbar radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollbar background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollbar color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thumb color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particles color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color of the trail. Disable &quot;random&quot; to make the trail monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particles size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trail size in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password to exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password to exit the presentation. It is used only when presentations are launched in the player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to apply blur effect when flipping pages or expanding widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to display cursor when launching a presentation in the player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asynchronous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This property holds whether the component will be instantiated asynchronously.</source>
        <comment>Inspector&gt;Presentation&gt;Settings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load on demand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the value in seconds for automatic page change when idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <comment>Screensaver time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one of the standard screen resolutions. You can change the resolution manually in the Screen size field </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XGA (768p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WXGA (800p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WXGA+ (900p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SXGA (1024p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WSXGA+ (1050p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WUXGA (1200p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD (768p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD+ (900p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FullHD (1080p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4k UHD (2160p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8k UHD (4320p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen width in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen height in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the orientation of the application to launch in the player:
Both – the current screen orientation will be used
Landscape – launch in the landscape orientation only
Portrait – launch in the portrait orientation only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the marker color and thickness to draw on the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to turn off trails from touches or gestures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerometr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyroscope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proximity Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetometr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation style for widget expansion:
Elastic
Bounce
Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widget expansion speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The expanded widget width relative to the screen. 100% - the entire screen width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The expanded widget height relative to the screen. 100% - the entire screen height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation style:
Flip - page flip effect
Transform - sequentially growing/shrinking widget effect
Swipe - ribbon effect, where pages follow each other horizontally or vertically
Transition - animation-based smooth transition
Scale - shrinks the current, and expands the following page
Card - rotation effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated page change speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to turn off shadow effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in/out effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transition style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent more than one user working with the presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action for full-screen widget expansion:
Tap - click in any widget area
Zoom Icon - only when clicking the Zoom button in the widget bottom right corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free widget dragging, rotating or scaling:
Disabled
Use widget indents/edges
Use all widget area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page change action:
Swipe on page - start movement from the edge of the page to the right or left
Swipe on toolbar - the same as &quot;Swipe on page&quot;, but using only the bottom bar area
Click on buttons - click a respective button to move to the next or previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe on page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of the screen edges that allow turning the pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project scaling options:
- Stretch to full screen
- Fit to screen keeping the aspect ratio
- Do not scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to maximize widgets to full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fullscreen maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to expand background image to full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fullscreen background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent font scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scale fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widget settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widget geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widget appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widget interaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation bar background color In addition to the base color, you can also set the transparency level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blurred</source>
        <comment>Toolbar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient value. Set the value to 0 to disable the gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation bar button color In addition to the base color, you can also set the transparency level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing between toolbar buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap the top and bottom bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to place bars above widgets. In this case, the bar background becomes transparent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide top bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to hide bottom bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide bottom bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to hide bars during page scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide when scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button vertical alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button horizontal alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circlemenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation type="obsolete">Пока недоступно</translation>
    </message>
    <message>
        <source>%1 (not available yet)</source>
        <translation type="obsolete">%1 (пока недоступно)</translation>
    </message>
    <message>
        <source>Select slider color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select slider selected color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select control overlay color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select control border color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select control border selected color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select control font color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select block toolbar background color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select block toolbar button color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select block toolbar slider color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select block background color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select block border color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select block overlay color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select page background color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select scrollbar color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select block title color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select block color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select scrollbar background color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select toolbar color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select toolbar buttons color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select marker color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select page font color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select header font color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail password was not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail sender takes passwords of ASCII letters, digits, punctuation and blanks only. The stored password is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail sender settings could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n sec</source>
        <comment>Screensaver time</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>ContentMenuType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider</source>
        <comment>ContentMenuType</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>SwipeDirections</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>SwipeDirections</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>MagazineUnfocusedEffect</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur</source>
        <comment>MagazineUnfocusedEffect</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desaturate</source>
        <comment>MagazineUnfocusedEffect</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank</source>
        <comment>MagazineUnfocusedEffect</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>ExpandingOptions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap</source>
        <comment>ExpandingOptions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Icon</source>
        <comment>ExpandingOptions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click</source>
        <comment>ExpandingOptions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe on toolbar</source>
        <comment>TurningInteractionOptions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe on page</source>
        <comment>TurningInteractionOptions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on buttons</source>
        <comment>TurningInteractionOptions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>NavigatorOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>NavigatorOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>FloatingBlocksOptions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins only</source>
        <comment>FloatingBlocksOptions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole widget</source>
        <comment>FloatingBlocksOptions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>ProjectOrientation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives every page of the presentation the font of this page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be captured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workspace shows nothing that could become the page&apos;s icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing could be written in the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script was not attached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page, group or widget whose script was being edited has been deleted, so the saved script belongs to nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scripts of this project are not run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust this project and run its scripts. Scripts can read your files and use the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 action entry of this widget (press, click, double click) does not run while Actions is off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 action entries of this widget (press, click, double click) do not run while Actions is off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInspectorWidget</name>
    <message>
        <source>Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no properties for selected block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field to enter text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select text type: plain or formatted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to open the formatted text editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the number of text columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set spacing between text columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>margins: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins for the text </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to add image to the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image position is set in the drop-down list:
Top
Bottom
Left
Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size as a percentage of the text size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start playback automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looping the playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show equalizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to hide graphic equalizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select the equalizer color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalizer bar width in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to display bars symmetrically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>symmetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to display dots instead of bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls style</source>
        <comment>Inspector&gt;Widget&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select background image</source>
        <comment>Inpector&gt;Diorama</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate to allow handle dragging by user</source>
        <comment>Inpector&gt;Diorama</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <comment>Inpector&gt;Diorama</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to hide text annotations to handles</source>
        <comment>Inpector&gt;Diorama</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click in the Text field to change the handle description.
Double click in the ‘Image’ field to change the handle image.</source>
        <comment>Inpector&gt;Diorama</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to add a new handle. A handle is added to the widget’s center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to delete the selected handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select a mask image</source>
        <comment>Inpector&gt;Diorama</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove mask image</source>
        <comment>Inpector&gt;Diorama</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of the mask</source>
        <comment>Inpector&gt;Diorama</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the mask</source>
        <comment>Inpector&gt;Diorama</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of the mask border</source>
        <comment>Inpector&gt;Diorama</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius of the mask</source>
        <comment>Inpector&gt;Diorama</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of gallery images:
Text – image caption
Image – image thumbnail
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new image to a gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected image from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to delete all images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider – image shifting effect
Book – book page flipping effect
Carousel – rotation effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carousel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to display two images simultaneously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to turn off the shadow effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shadow effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image swipe direction:
Horizontal - from left to right
Vertical - from bottom to top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to scroll through one image at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snap one item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent image zooming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing between images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The carousel effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carousel items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill mode for the image:
Crop - the image is scaled uniformly to fill, cropping if necessary
Fit - the image is scaled uniformly to fit without cropping
Stretch - the image is scaled to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable album mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent switching into album view. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to launch the gallery show with an album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>album on start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallery navigation appearance:
- Thumbnails
- Dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to hide navigation background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to hide right/left buttons </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show labels</source>
        <comment>Inspector&gt;Gallery</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the horizontal alignment of the text label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the vertical alignment of the text label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the text format&apos;s font family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to make the font bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to make the font italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to import a database, Excel spreadsheet or an XML file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query editor to sort, group and edit data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQL Vurozire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one of the preset layout templates. Match fields in the template with those in a table consecutively in the opened form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields designer enables setting of individual item field appearance. You can set position and size, type (text, image, video, audio and web), font settings, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <comment>ListView orientations</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>ListView orientations</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a rich text document plain will lose all text styles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change text format to rich text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change text format to plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select equalizer color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select gallery labels font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select gallery labels background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback speed in frames per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select images or videos to be converted into animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show event list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected day color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events day color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other day color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select video input device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spline chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scatter chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pie chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Percent bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacked bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Stacked bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label position on the chart:
Top
Right
Bottom
Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to hide labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to open table with chart data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ControlsType</source>
        <comment>Inspector&gt;Widget&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MinimumValue</source>
        <comment>Inspector&gt;Widget&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaximumValue</source>
        <comment>Inspector&gt;Widget&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StepSize</source>
        <comment>Inspector&gt;Widget&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <comment>Inspector&gt;Widget&gt;Controls</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to add image to the button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert here the code of the embedded Bing, Google, etc., map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to change the web content size without delay. This may harm performance in certain cases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smart scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3d model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select a 3D model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuse texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select a texture image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light intensity from 0 to 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic rotation speed of the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotate about the X axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotate about the Y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial model rotation about the X axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent X-axis rotation by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial model rotation about the Y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent Y-axis rotation by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial model rotation about the Z axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial model position about the X axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent X-axis panning by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial model position about the Y axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent Y-axis panning by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial model position about the Z axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cull Back Faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines whether a polygon of a graphical object is visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable for improved texture mapping with transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User interaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to prevent users from rotating the model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select a PDF or XPS file. After the file is added, it takes some time to convert it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to load data when the application starts. For online sources only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download on start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout style:
- Grid: a grid with an arbitrary number of rows and columns
- List: a single-row or single-column vertical or horizontal list
- Table: tabular view of all data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll vertically or horizontally, if data does not fit on one screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of rows in the Grid layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of columns in the Grid layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cols: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cache size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of cached pages. This value affects the number of items loaded in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to set the individual item size. The Grid composer automatically arranges items by their size, ignoring grid values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixed size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width as a percentage of the widget or page size, if &apos;Relative to page&apos; is enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height as a percentage of the widget or page size, if &apos;Relative to page&apos; is enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relative to page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual item background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected item background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected item border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item border size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected item border size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alternate color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to mute the sound of the video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select a video file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the web-site or page URL address in the Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for example: https://www.example.com/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon of the web page in mobile OS compatibility mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the icon from the page as the preview shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-up behavior:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happens when the page opens a pop-up window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the YouTube channel or video URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Youtube channel name or video id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable if a high-definition video is supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Legend alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Legend alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Legend alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Legend alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select day color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select selected day color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select event day color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select other month day color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select grid color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <comment>Frame per seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <comment>Frame per seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24</source>
        <comment>Frame per seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25</source>
        <comment>Frame per seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <comment>Frame per seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <comment>Frame per seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60</source>
        <comment>Frame per seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select background color of selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select border color of selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select selected row color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select alternate row color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIntrospection</name>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Const</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Alignment</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InBounce</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutBounce</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InOutBounce</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutInBounce</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InElastic</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutElastic</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InOutElastic</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutInElastic</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InBack</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutBack</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InOutBack</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutInBack</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InCirc</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutCirc</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InOutCirc</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutInCirc</source>
        <comment>Easing types</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>group (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block #%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open TOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close TOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactivity 1 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactivity 5 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactivity 10 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactivity 30 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactivity 60 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents button pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share button pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print button pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate button pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker button pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit button pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation bar item pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation bar next pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation bar previous pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 1 pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 2 pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 3 pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 4 pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 5 pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 6 pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 7 pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 8 pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 9 pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 10 pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle maximizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show thumbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide thumbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run JavaScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load progress changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ValueChanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnChecked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current date changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle floating widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle maximizing widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide toolbar button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show toolbar button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widget index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll to position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable vertical scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable horizontal scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable vertical scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable horizontal scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squeeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load html document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center on point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set row number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ValueChange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnCheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set current date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letterspacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line height mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User qml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block expanding options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screensaver activation time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar fill width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar fill height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigator orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigator measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigator placement offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigator elements width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigator elements height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application password hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page turning interactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio anchors vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio anchors horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerometr x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerometr y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerometr z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient light sensor level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient temperature sensor temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyroscope x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyroscope y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyroscope z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light sensor illuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetometr x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetometr y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetometr z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation sensor orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure sensor pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure sensor temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proximity sensor near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation sensor x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation sensor y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation sensor z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt sensor x rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt sensor y rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerometr enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient light sensor enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient temperature sensor enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gyroscope enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light sensor enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetometr enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation sensor enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure sensor enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proximity sensor enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation sensor enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt sensor enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load only visible blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll cache size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unload loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load on scroll stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation x origin x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation x origin y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation y origin x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expansible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sql query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Db field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference row number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Db row count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Db row id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Db field name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not unload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carousel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable grid view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap one item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show icons bg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallery style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two images book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album on start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable zoom image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book page color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show equalizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style symmetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Java scrip result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web video url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map border size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture diffuse filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture normal filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture specular filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto rotation speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock auto rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock mouse rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X auto rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y auto rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z auto rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cull back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X allow rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y allow rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z allow rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X allow move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y allow move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z allow move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table layout type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button selected image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button checkable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show select month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show events field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week numbers visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block title placement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block background media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block background fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block mask media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block mask fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block overlay media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block overlay fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block effect media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block effect fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block effect strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block overlay blend mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block border radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block resize duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block resize animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block margin left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block margin right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block margin top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block margin bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block title margin top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block title margin left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block title margin right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block title margin bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block title background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block title wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block overlay color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block toolbar background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block toolbar button color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block toolbar height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block toolbar slider color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block toolbar blurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control selected color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control selected font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control border selected color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control border size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control button image place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control button image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control slider color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control slider selected color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control slider size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control tumbler visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page background media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page background fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page overlay media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page overlay fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page overlay above toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page show scroll bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page zoomable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page scroll color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page scroll background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page scroll size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page scroll radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page min zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page max zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page background flickable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page overlay flickable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page snap vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page snap horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide bottom bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide top bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide on scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar blurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page changing duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation changing duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page animation scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page animation rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page animation fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page animation camera effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page changer type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page changer swipe direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page changer video mask type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page changer shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content menu color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content menu font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content menu font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content menu font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content menu effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi user enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Painter color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Painter size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particles visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particles color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particles random color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particles size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning buttons round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning buttons color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning buttons size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning area size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delegate width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delegate height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delegate speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left margin y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right margin y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show sub menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delegate x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delegate y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider pin color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider pin size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider border size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider left x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider left y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider right x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider right y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider pin gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider angle left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider angle right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize widget mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximized width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximized height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content menu position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>navigatorMeasurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>navigatorPlacementOffset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content menu element size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip page mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating widgets mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalizer dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalizer symmetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalizer count bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalizer color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carousel effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show icons background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed map code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Youtube Channel or Video URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>origin x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>origin y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximizable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show on child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMailSenderFile</name>
    <message>
        <source>%1 is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail sender settings of the package %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMapModelCommand</name>
    <message>
        <source>Add text item on delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add image item on delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item text on delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change item image on delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move item on delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove item on delegate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change toolbar item vertical alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change toolbar item horisontal alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change toolbar item image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change toolbar item visibility</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMoveItemCommand</name>
    <message>
        <source>Move item in hierarchy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move items in hierarchy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPackage</name>
    <message>
        <source>The operation was aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; of the package %2 is not read: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the package holds it twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is encrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too big.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged or uses an unsupported compression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it fails its CRC check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package %1 has no entry &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPageOutput</name>
    <message>
        <source>Enter one mail address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page cannot be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page cannot be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlayer</name>
    <message>
        <source>The player shows the presentation exported with it. An exported folder holds the player at &lt;name&gt;.app/Contents/MacOS/quillon-player and the presentation beside it at Resources/data. Export the presentation with the editor (File &gt; Export) and start it with the launcher &lt;name&gt; in the folder the export made. docs/player-bundle.md describes the folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPsdImporter</name>
    <message>
        <source>PSD Convertation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQmlEditor</name>
    <message>
        <source>User Script Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script name %1 points outside the project&apos;s working folder, so the script cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Do you want to save the changes?&lt;/h3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScriptTrust</name>
    <message>
        <source>This project contains scripts. Scripts can read your files and use the network. Run them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScriptUndoCommand</name>
    <message>
        <source>invalid object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add action to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove action from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update action of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move action from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScriptsEditor</name>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument type:
Const – value entered manually
Property – widget property specified as value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specifies the easing curve used for the animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration of the animation, in milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay in milliseconds before performing the current action. To perform the action without delay, leave the value at 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to add a new action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to delete the selected action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable to show events and actions for the selected object only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry does not run while &quot;Actions&quot; is off for %1 (Interaction page of the inspector).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry does not run while &quot;Interactive&quot; is off for %1 (Interaction page of the inspector).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Actions&quot; was turned on for %1 on the Interaction page, so that this entry runs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScriptsModel</name>
    <message>
        <source>Type</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First argument</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second argument</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation type</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation duration</source>
        <comment>Script table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Select event&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Select action&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set project property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set page property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set group property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set block property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set global style option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set page style option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set group style option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set block style option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set global page font option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set page font option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set global block header font option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set block header font option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set global block body font option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set block body font option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set special property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set project style option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set bar style option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set circle menu style option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Add %n actions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Missing page (id %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSqlTableReader</name>
    <message>
        <source>Not a file of the project: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The query must be one statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStyleFontPropertyCommand</name>
    <message>
        <source>Font family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font capitalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrap Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Height Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStyleMagazinePropertyCommand</name>
    <message>
        <source>Animation speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content menu style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page animation style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transition style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content menu background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content menu font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content menu font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content menu font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content menu effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blur effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multitouch trail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trail color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trail random color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trail size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStylePropertyCommand</name>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blending mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set block title background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable word wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page overlay image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollable height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollable width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollbar visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollbar color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollbar background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollbar size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollbar radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollable background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrollable overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTableData</name>
    <message>
        <source>Not a file of the project: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The query must be one statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTableDownloads</name>
    <message>
        <source>%1 is not a web address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTableParsers</name>
    <message>
        <source>The CSV reader cannot start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV text is malformed after record %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV text is malformed after record %1: a text qualifier is not closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML text is not well-formed at line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML reader cannot start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The HTML text cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page holds no table.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTextEditor</name>
    <message>
        <source>Edit Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <comment>Text align</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <comment>Text align</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <comment>Text align</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <comment>Text align</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <comment>Text color</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolBarModel</name>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the first page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image replaceable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the page by mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the screen a quarter turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw on the page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUrlSeam</name>
    <message>
        <source>The address %1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail program is set up on this machine to take it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser is set up on this machine to show it. Open the address in a browser on a machine with a network connection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserQmlItem</name>
    <message>
        <source>File missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script&apos;s top element is not a visual item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script not run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This script uses a module that presentations may not use: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVariables</name>
    <message>
        <source>Quillon project (*.qlp)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CXmlEditor</name>
    <message>
        <source>Project XML Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is not a project model (%1). The file %2 was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraKind</name>
    <message>
        <source>No camera</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartKind</name>
    <message>
        <source>No chart data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CircleMenu</name>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentsMenu</name>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GalleryKind</name>
    <message>
        <source>No pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GalleryPicture</name>
    <message>
        <source>File missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IInspector</name>
    <message>
        <source>Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circlemenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AllInOne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InteractiveImageKind</name>
    <message>
        <source>No background picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KindBase</name>
    <message>
        <source>File missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Model3DKind</name>
    <message>
        <source>No 3D model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D needs OpenGL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D is not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnlineMapKind</name>
    <message>
        <source>No map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnlineVideoKind</name>
    <message>
        <source>No video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageItem</name>
    <message>
        <source>This widget cannot be shown here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfKind</name>
    <message>
        <source>No pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayControls</name>
    <message>
        <source>No printer is set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter one mail address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page will be sent to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send this page to the mail address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>&lt;center&gt;OpenGL acceleration is not available.&lt;br&gt;Upgrade your graphics drivers. </source>
        <translation>&lt;center&gt;Ускорение OpenGL недоступно.&lt;br&gt;Обновите драйверы видеокарты. </translation>
    </message>
    <message>
        <source>View instructions</source>
        <translation>Открыть инструкцию</translation>
    </message>
    <message>
        <source>Application is already running.</source>
        <translation>Приложение уже запущено.</translation>
    </message>
    <message>
        <source>Unable to initialize.
Error %1.</source>
        <translation>Не удалось инициализировать.
Ошибка %1.</translation>
    </message>
    <message>
        <source>Quillon: Unable to init</source>
        <translation>Quillon: ошибка запуска</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Const argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QXmlStream</name>
    <message>
        <source>Premature end of document.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableField</name>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inline frame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableKind</name>
    <message>
        <source>No table yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoKind</name>
    <message>
        <source>No video file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebKind</name>
    <message>
        <source>No address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>The presentation cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
