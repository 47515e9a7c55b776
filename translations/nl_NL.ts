<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>FileOperations</name>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Films (*.mp4)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>Deze bestanden konden niet worden opgeslagen:</translation>
    </message>
    <message>
        <source>another file of the gallery has this name</source>
        <translation>een ander bestand van de galerij heeft deze naam</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Move the %1 files of this gallery to the trash?</source>
        <translation>De %1 bestanden van deze galerij naar de prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:</source>
        <translation>Deze bestanden konden niet naar de prullenbak worden verplaatst:</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Druk op Esc om het volledig scherm te verlaten</translation>
    </message>
</context>
<context>
    <name>GalleryFiles</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Eenheid:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Vergroting aanpassen</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Eenheid:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Werkelijke afmeting:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Aangepaste vergroting:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Aangepaste vergr. gebruiken voor metingen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Magnification:</source>
        <translation>Vergroting:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Geen apparaat gevonden. Sluit de microscoop rechtstreeks aan op een USB-poort van de pc!</translation>
    </message>
    <message>
        <source>The photo could not be saved to %1</source>
        <translation>De foto kon niet worden opgeslagen in %1</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Over ons…</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Afbeeldingen kiezen</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG-bestanden (*.jpg);;PNG-bestanden (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergroting</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Kalibreer eerst om te meten,
of controleer of de
weergegeven vergroting klopt
voor de foto&apos;s die u maakt!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Geen opgeslagen vergroting gevonden,
kalibreer eerst!</translation>
    </message>
    <message>
        <source>Kestrane Pro</source>
        <translation>Kestrane Pro</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Fotomap</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videomap</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>320*240</source>
        <translation>320*240</translation>
    </message>
    <message>
        <source>640*480</source>
        <translation>640*480</translation>
    </message>
    <message>
        <source>720*480</source>
        <translation>720*480</translation>
    </message>
    <message>
        <source>800*600</source>
        <translation>800*600</translation>
    </message>
    <message>
        <source>1280*720</source>
        <translation>1280*720</translation>
    </message>
    <message>
        <source>1280*960</source>
        <translation>1280*960</translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation>1280*1024</translation>
    </message>
    <message>
        <source>1920*1080</source>
        <translation>1920*1080</translation>
    </message>
    <message>
        <source>1600*1200</source>
        <translation>1600*1200</translation>
    </message>
    <message>
        <source>2048*1536</source>
        <translation>2048*1536</translation>
    </message>
    <message>
        <source>2320*1744</source>
        <translation>2320*1744</translation>
    </message>
    <message>
        <source>2592*1944</source>
        <translation>2592*1944</translation>
    </message>
    <message>
        <source>2816*2112 (6M)</source>
        <translation>2816*2112 (6M)</translation>
    </message>
    <message>
        <source>3072*2304 (7M)</source>
        <translation>3072*2304 (7M)</translation>
    </message>
    <message>
        <source>3264*2448 (8M)</source>
        <translation>3264*2448 (8M)</translation>
    </message>
    <message>
        <source>3488*2616 (9M)</source>
        <translation>3488*2616 (9M)</translation>
    </message>
    <message>
        <source>720*480 (D1)</source>
        <translation>720*480 (D1)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Dradenkruis</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>The video could not be recorded to %1</source>
        <translation>De video kon niet worden opgenomen in %1</translation>
    </message>
    <message>
        <source>The video could not be written to %1</source>
        <translation>De video kon niet naar %1 worden geschreven (schijf vol?)</translation>
    </message>
    <message>
        <source>Camera %1 is in use by another program; trying again.</source>
        <translation>Camera %1 wordt door een ander programma gebruikt; opnieuw proberen.</translation>
    </message>
    <message>
        <source>Camera %1: permission denied — add the user to the video group.</source>
        <translation>Camera %1: toegang geweigerd — voeg de gebruiker toe aan de groep video.</translation>
    </message>
    <message>
        <source>Camera %1 is not ready yet; trying again.</source>
        <translation>Camera %1 is nog niet gereed; opnieuw proberen.</translation>
    </message>
    <message>
        <source>Camera %1 could not be opened; trying again.</source>
        <translation>Camera %1 kon niet worden geopend; opnieuw proberen.</translation>
    </message>
    <message>
        <source>The picture %1 could not be imported</source>
        <translation>De afbeelding %1 kon niet worden geïmporteerd</translation>
    </message>
    <message>
        <source>The photo folder &quot;%1&quot; cannot be used; photos are saved in %2.</source>
        <translation>De fotomap &quot;%1&quot; kan niet worden gebruikt; foto&apos;s worden opgeslagen in %2.</translation>
    </message>
    <message>
        <source>The video folder &quot;%1&quot; cannot be used; videos are saved in %2.</source>
        <translation>De videomap &quot;%1&quot; kan niet worden gebruikt; video&apos;s worden opgeslagen in %2.</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 is niet geïmporteerd: %2</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Uitrekken tot passend</translation>
    </message>
    <message>
        <source>The manual %1 is not installed.</source>
        <translation>De handleiding %1 is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>No program to show %1 was found.</source>
        <translation>Er is geen programma gevonden om %1 te tonen.</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Interval (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Videoduur (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Totaal aantal:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Opgenomen:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>De begintijd moet later zijn dan de huidige systeemtijd!</translation>
    </message>
    <message>
        <source>The video time must be at least one second!</source>
        <translation>De videoduur moet minstens één seconde zijn!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Doorgetrokken lijn</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Streepjeslijn</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Stippellijn</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Streep-stippellijn</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Streep-stip-stippellijn</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Lijndikte</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>The picture file is damaged or cut short.</source>
        <translation>Het afbeeldingsbestand is beschadigd of onvolledig.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>Het afbeeldingsbestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The picture file is too large.</source>
        <translation>Het afbeeldingsbestand is te groot.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot take a new resolution without losing quality.</source>
        <translation>Dit soort afbeeldingsbestand kan geen nieuwe resolutie krijgen zonder kwaliteitsverlies.</translation>
    </message>
    <message>
        <source>The picture file holds more than one picture.</source>
        <translation>Het afbeeldingsbestand bevat meer dan één afbeelding.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Afbeeldingen verwijderen</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Wilt u de geselecteerde foto&apos;s echt verwijderen?</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Kan bestand %1 niet schrijven: %2.</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Bijbehorende map openen</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>het is geen leesbare afbeelding</translation>
    </message>
    <message>
        <source>its picture size cannot be read</source>
        <translation>de afmetingen van de afbeelding kunnen niet worden gelezen</translation>
    </message>
    <message>
        <source>the picture is too large to decode (%1 × %2 pixels)</source>
        <translation>de afbeelding is te groot om te decoderen (%1 × %2 pixels)</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Dienst niet beschikbaar</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>Het QMediaPlayer-object heeft geen geldige dienst.
Controleer of de mediaplug-ins zijn geïnstalleerd.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Afspelen hapert</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Bufferen %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Afbeeldingsvoorbeeld</translation>
    </message>
    <message>
        <source>The picture %1 is too large to open (%2 × %3 pixels).</source>
        <translation>De afbeelding %1 is te groot om te openen (%2 × %3 pixels).</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Voorbeeldgrootte aanpassen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Uit de vrije hand</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Lijn (willekeurige hoek)</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Doorlopende lijn</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cirkel (straal)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cirkel (diameter)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Hoek (drie punten)</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Vergroting instellen</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Beeldvergroting instellen</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Opnamevergroting instellen</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Vergroting herstellen</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Beeldvergroting herstellen</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Opnamevergroting herstellen</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Lijneigenschappen</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Lijnkleur</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Teksteigenschappen</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Lettertype kiezen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschappen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Bestand kopiëren</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergroting: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Voer de exacte vergroting in, anders kloppen de metingen niet!

 Vergroting (1,00–9999,99):</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Beeldvergroting</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Opnamevergroting</translation>
    </message>
    <message>
        <source>Kestrane Pro</source>
        <translation>Kestrane Pro</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>De afbeelding is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>The magnification could not be written into %1:
%2</source>
        <translation>De vergroting kon niet in %1 worden geschreven:
%2</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>De afbeelding kon niet worden opgeslagen in %1:
%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading...</source>
        <translation>Laden…</translation>
    </message>
</context>
</TS>
