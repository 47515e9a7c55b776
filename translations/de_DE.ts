<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnnotationSidecar</name>
    <message>
        <source>It holds more than %1 points.</source>
        <translation>Die Datei enthält mehr als %1 Punkte.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>It is damaged (%1 at byte %2).</source>
        <translation>Die Datei ist beschädigt (%1 bei Byte %2).</translation>
    </message>
    <message>
        <source>It is not a file of drawings and measurements.</source>
        <translation>Die Datei enthält keine Zeichnungen und Messungen.</translation>
    </message>
    <message>
        <source>It is damaged (no version).</source>
        <translation>Die Datei ist beschädigt (keine Version).</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version reads format %2).</source>
        <translation>Die Datei stammt von einer neueren Programmversion (Format %1; diese Version liest Format %2).</translation>
    </message>
    <message>
        <source>It is nested more deeply than %1 levels.</source>
        <translation>Die Datei ist tiefer als %1 Ebenen verschachtelt.</translation>
    </message>
    <message>
        <source>It is damaged (no picture size).</source>
        <translation>Die Datei ist beschädigt (keine Bildgröße).</translation>
    </message>
    <message>
        <source>It was made for a picture of %1 × %2 pixels; this one has %3 × %4.</source>
        <translation>Die Datei gehört zu einem Bild von %1 × %2 Pixeln; dieses hat %3 × %4.</translation>
    </message>
    <message>
        <source>It is damaged (no list of items).</source>
        <translation>Die Datei ist beschädigt (keine Liste der Elemente).</translation>
    </message>
    <message>
        <source>It holds more than %1 items.</source>
        <translation>Die Datei enthält mehr als %1 Elemente.</translation>
    </message>
    <message>
        <source>Its item %1 is damaged.</source>
        <translation>Element %1 der Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The drawings cannot be kept: %1</source>
        <translation>Die Zeichnungen können nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>It holds more than %1 characters of text.</source>
        <translation>Die Datei enthält mehr als %1 Zeichen Text.</translation>
    </message>
</context>
<context>
    <name>CalibrationBar</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Für Messungen bitte zuerst
kalibrieren oder prüfen,
ob die angezeigte Vergrößerung
für die Aufnahmen stimmt!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Keine gespeicherte Vergrößerung gefunden,
bitte zuerst kalibrieren!</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Calibration “%1” made at %2 × %3, scaled to %4 × %5.</source>
        <translation>Kalibrierung „%1“ bei %2 × %3 erstellt, auf %4 × %5 umgerechnet.</translation>
    </message>
    <message>
        <source>Calibration “%1” for %2 × %3 in force.</source>
        <translation>Kalibrierung „%1“ für %2 × %3 gilt.</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet: calibrate, or type the magnification.</source>
        <translation>Noch keine Kalibrierung „%1“ für diese Kamera: kalibrieren oder die Vergrößerung eingeben.</translation>
    </message>
    <message>
        <source>New Calibration...</source>
        <translation>Neue Kalibrierung...</translation>
    </message>
    <message>
        <source>Rename Calibration...</source>
        <translation>Kalibrierung umbenennen...</translation>
    </message>
    <message>
        <source>Delete Calibration</source>
        <translation>Kalibrierung löschen</translation>
    </message>
    <message>
        <source>Calibration “%1”, made at %2 × %3 and scaled to %4 × %5</source>
        <translation>Kalibrierung „%1“, bei %2 × %3 erstellt und auf %4 × %5 umgerechnet</translation>
    </message>
    <message>
        <source>Calibration “%1” at %2 × %3</source>
        <translation>Kalibrierung „%1“ bei %2 × %3</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet</source>
        <translation>Noch keine Kalibrierung „%1“ für diese Kamera</translation>
    </message>
    <message>
        <source>New Calibration</source>
        <translation>Neue Kalibrierung</translation>
    </message>
    <message>
        <source>Name of the objective or zoom setting:</source>
        <translation>Name des Objektivs oder der Zoomstufe:</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Kalibrierung umbenennen</translation>
    </message>
    <message>
        <source>Forget the calibration “%1” of every camera and size?</source>
        <translation>Die Kalibrierung „%1“ für alle Kameras und Größen vergessen?</translation>
    </message>
    <message>
        <source>“%1” cannot name a calibration: it is empty, too long or taken.</source>
        <translation>„%1“ kann keine Kalibrierung benennen: leer, zu lang oder schon vergeben.</translation>
    </message>
</context>
<context>
    <name>CameraChoice</name>
    <message>
        <source>No supported microscope found. Other cameras found: %1. Choose one in Options ▸ Camera.</source>
        <translation>Kein unterstütztes Mikroskop gefunden. Andere Kameras: %1. Auswahl unter Optionen ▸ Kamera.</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Gegenlichtkompensation</translation>
    </message>
    <message>
        <source>Automatic white balance</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>White balance temperature</source>
        <translation>Farbtemperatur des Weißabgleichs</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Netzfrequenz</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Belichtungsmodus</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Zeitautomatik</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Blendenautomatik</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>Die Kamera wurde getrennt.</translation>
    </message>
    <message>
        <source>%1 cannot be changed now: it is read-only, or an automatic mode sets it.</source>
        <translation>%1 kann jetzt nicht geändert werden: Der Wert ist schreibgeschützt oder wird von einem Automatikmodus gesetzt.</translation>
    </message>
    <message>
        <source>The camera is busy and did not change %1. Try again.</source>
        <translation>Die Kamera ist beschäftigt und hat %1 nicht geändert. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>The camera does not accept this value for %1.</source>
        <translation>Die Kamera akzeptiert diesen Wert für %1 nicht.</translation>
    </message>
    <message>
        <source>The camera did not change %1 (%2).</source>
        <translation>Die Kamera hat %1 nicht geändert (%2).</translation>
    </message>
    <message>
        <source>The camera&apos;s controls cannot be reached (%1).</source>
        <translation>Die Einstellungen der Kamera sind nicht erreichbar (%1).</translation>
    </message>
</context>
<context>
    <name>CameraControlsWindow</name>
    <message>
        <source>Camera controls</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Keine Kamera verbunden.</translation>
    </message>
    <message>
        <source>This camera reports no controls.</source>
        <translation>Diese Kamera meldet keine Einstellungen.</translation>
    </message>
</context>
<context>
    <name>CameraOptions</name>
    <message>
        <source>No camera found</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>%1*%2 (%3 fps)</source>
        <translation>%1*%2 (%3 B/s)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 B/s</translation>
    </message>
</context>
<context>
    <name>CaptureActions</name>
    <message>
        <source>Camera %1 is in use by another program; trying again.</source>
        <translation>Kamera %1 wird von einem anderen Programm verwendet; neuer Versuch läuft.</translation>
    </message>
    <message>
        <source>Camera %1: permission denied — add the user to the video group.</source>
        <translation>Kamera %1: Zugriff verweigert – fügen Sie den Benutzer der Gruppe „video“ hinzu.</translation>
    </message>
    <message>
        <source>Camera %1 is not ready yet; trying again.</source>
        <translation>Kamera %1 ist noch nicht bereit; neuer Versuch läuft.</translation>
    </message>
    <message>
        <source>Camera %1 could not be opened; trying again.</source>
        <translation>Kamera %1 konnte nicht geöffnet werden; neuer Versuch läuft.</translation>
    </message>
    <message>
        <source>The photo could not be saved to %1</source>
        <translation>Das Foto konnte nicht unter %1 gespeichert werden</translation>
    </message>
    <message>
        <source>The video could not be recorded to %1</source>
        <translation>Das Video konnte nicht unter %1 aufgenommen werden</translation>
    </message>
    <message>
        <source>The video could not be written to %1</source>
        <translation>Das Video konnte nicht nach %1 geschrieben werden (Datenträger voll?)</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Bilddateien auswählen</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 wurde nicht importiert: %2</translation>
    </message>
    <message>
        <source>The picture %1 could not be imported</source>
        <translation>Das Bild %1 konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>The recording into %1 stopped: %2. What was recorded until then is kept.</source>
        <translation>Die Aufnahme in %1 wurde angehalten: %2. Was bis dahin aufgenommen wurde, bleibt erhalten.</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Aufnahme angehalten</translation>
    </message>
    <message>
        <source>Connecting to the camera…</source>
        <translation>Verbindung zur Kamera wird hergestellt …</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbindung zu %1 wird hergestellt …</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Fotoordner</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videoordner</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>REC %1 · %2</source>
        <translation>REC %1 · %2</translation>
    </message>
    <message>
        <source>The time-lapse video %1 holds %2 frames.</source>
        <translation>Das Zeitraffervideo %1 enthält %2 Bilder.</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Filme (*.mp4)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>Diese Dateien konnten nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Move the %1 files of this gallery to the trash?</source>
        <translation>Die %1 Dateien dieser Galerie in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:</source>
        <translation>Diese Dateien konnten nicht in den Papierkorb verschoben werden:</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>Alle Bilder (%1)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>JPEG-Bilder (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>TIFF-Bilder (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>BMP-Bilder (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <translation>%1 gibt es in %2 bereits.</translation>
    </message>
    <message>
        <source>Replace it with the gallery&apos;s file, skip this file, or keep both (the copy gets a new name)?</source>
        <translation>Durch die Datei der Galerie ersetzen, diese Datei überspringen oder beide behalten (die Kopie erhält einen neuen Namen)?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Do the same for the other files of the same names</source>
        <translation>Dasselbe für die anderen Dateien gleichen Namens tun</translation>
    </message>
    <message>
        <source>Save All Into Folder</source>
        <translation>Alle in einem Ordner speichern</translation>
    </message>
</context>
<context>
    <name>FocusStack</name>
    <message>
        <source>Picture %1 of the stack could not be read.</source>
        <translation>Bild %1 des Stapels konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Picture %1 is %2 × %3 pixels and picture %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>Bild %1 hat %2 × %3 Pixel und Bild %4 %5 × %6: Die Bilder eines Fokusstapels müssen alle gleich groß sein.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Ein Fokusstapel braucht mindestens zwei Bilder.</translation>
    </message>
    <message>
        <source>Picture %1 is too small to be fused.</source>
        <translation>Bild %1 ist zu klein zum Verschmelzen.</translation>
    </message>
</context>
<context>
    <name>FocusStackCommand</name>
    <message>
        <source>--height-map needs the name of a picture to write.</source>
        <translation>--height-map braucht den Namen eines zu schreibenden Bildes.</translation>
    </message>
    <message>
        <source>Usage: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</source>
        <translation>Aufruf: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</translation>
    </message>
    <message>
        <source>Pictures that could not be aligned and were fused where they lay: %1.</source>
        <translation>Bilder, die nicht ausgerichtet werden konnten und unverschoben verschmolzen wurden: %1.</translation>
    </message>
</context>
<context>
    <name>FocusStackJob</name>
    <message>
        <source>%1 exists already: a fused picture never replaces a file.</source>
        <translation>%1 existiert bereits: Ein verschmolzenes Bild ersetzt nie eine Datei.</translation>
    </message>
    <message>
        <source>%1: the result can be written as a JPEG, PNG, BMP or TIFF file (.jpg, .png, .bmp, .tif).</source>
        <translation>%1: Das Ergebnis kann als JPEG-, PNG-, BMP- oder TIFF-Datei geschrieben werden (.jpg, .png, .bmp, .tif).</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Der Ordner von %1 existiert nicht.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Ein Fokusstapel braucht mindestens zwei Bilder.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 ist keine Bilddatei.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 kann nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels and %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>%1 hat %2 × %3 Pixel und %4 %5 × %6: Die Bilder eines Fokusstapels müssen alle gleich groß sein.</translation>
    </message>
    <message>
        <source>The height map needs a name of its own.</source>
        <translation>Die Höhenkarte braucht einen eigenen Namen.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FocusStackPanel</name>
    <message>
        <source>Focus stack</source>
        <translation>Fokusstapel</translation>
    </message>
    <message>
        <source>The program steps the camera&apos;s focus through the specimen and keeps one frame at each step.</source>
        <translation>Das Programm verstellt den Fokus der Kamera schrittweise durch das Präparat und behält bei jedem Schritt ein Bild.</translation>
    </message>
    <message>
        <source>Press Start, turn the focus wheel slowly through the whole specimen, then press Stop.</source>
        <translation>Drücken Sie Starten, drehen Sie das Fokusrad langsam durch das ganze Präparat und drücken Sie dann Stopp.</translation>
    </message>
    <message>
        <source>Focus range</source>
        <translation>Fokusbereich</translation>
    </message>
    <message>
        <source>The whole range of the focus</source>
        <translation>Der ganze Fokusbereich</translation>
    </message>
    <message>
        <source>From the near point to the far point</source>
        <translation>Vom Nahpunkt bis zum Fernpunkt</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Fokus:</translation>
    </message>
    <message>
        <source>Set near point</source>
        <translation>Nahpunkt setzen</translation>
    </message>
    <message>
        <source>Set far point</source>
        <translation>Fernpunkt setzen</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Schritte:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No camera delivers a picture.</source>
        <translation>Keine Kamera liefert ein Bild.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Near point: %1, far point: %2</source>
        <translation>Nahpunkt: %1, Fernpunkt: %2</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>Bilder: %1</translation>
    </message>
    <message>
        <source>Fewer than two different frames were kept: turn the focus further through the specimen.</source>
        <translation>Weniger als zwei verschiedene Bilder wurden behalten: Drehen Sie den Fokus weiter durch das Präparat.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Combining %1 frames into one sharp picture...</source>
        <translation>%1 Bilder werden zu einem scharfen Bild vereint …</translation>
    </message>
    <message>
        <source>The frames were combined into one sharp picture.</source>
        <translation>Die Bilder wurden zu einem scharfen Bild vereint.</translation>
    </message>
    <message>
        <source>The frames could not be combined.</source>
        <translation>Die Bilder konnten nicht vereint werden.</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Esc drücken, um den Vollbildmodus zu verlassen</translation>
    </message>
</context>
<context>
    <name>GalleryCommands</name>
    <message>
        <source>Combine into one sharp picture...</source>
        <translation>Zu einem scharfen Bild vereinen …</translation>
    </message>
    <message>
        <source>Make time-lapse video...</source>
        <translation>Zeitraffervideo erstellen …</translation>
    </message>
    <message>
        <source>Select at least two photos of the same field, each sharp somewhere else.</source>
        <translation>Wählen Sie mindestens zwei Fotos desselben Bildfelds, jedes an einer anderen Stelle scharf.</translation>
    </message>
    <message>
        <source>Combining %1 photos into one sharp picture...</source>
        <translation>%1 Fotos werden zu einem scharfen Bild vereint …</translation>
    </message>
    <message>
        <source>The sharp picture %1 was added to the gallery.</source>
        <translation>Das scharfe Bild %1 wurde der Galerie hinzugefügt.</translation>
    </message>
    <message>
        <source>Select at least two photos, or take a timed series first.</source>
        <translation>Wählen Sie mindestens zwei Fotos oder nehmen Sie zuerst eine Zeitserie auf.</translation>
    </message>
    <message>
        <source>Making a time-lapse video of %1 photos...</source>
        <translation>Zeitraffervideo aus %1 Fotos wird erstellt …</translation>
    </message>
    <message>
        <source>The time-lapse video %1 was added to the gallery.</source>
        <translation>Das Zeitraffervideo %1 wurde der Galerie hinzugefügt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>GalleryFiles</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 ist nicht zu finden</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>The file cannot be found. Is its drive or network folder connected?</source>
        <translation>Die Datei ist nicht zu finden. Ist ihr Laufwerk oder Netzwerkordner verbunden?</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>The photo folder &quot;%1&quot; cannot be used now; photos are saved in %2 until it can.</source>
        <translation>Der Fotoordner „%1“ ist zurzeit nicht verwendbar; Fotos werden in %2 gespeichert, bis er es wieder ist.</translation>
    </message>
    <message>
        <source>The video folder &quot;%1&quot; cannot be used now; videos are saved in %2 until it can.</source>
        <translation>Der Videoordner „%1“ ist zurzeit nicht verwendbar; Videos werden in %2 gespeichert, bis er es wieder ist.</translation>
    </message>
</context>
<context>
    <name>LiveFocusStack</name>
    <message>
        <source>This camera has no focus the program can set: turn the focus by hand and collect the frames as it changes.</source>
        <translation>Diese Kamera hat keinen Fokus, den das Programm einstellen kann: Drehen Sie den Fokus von Hand und sammeln Sie die Bilder, während er sich ändert.</translation>
    </message>
    <message>
        <source>The camera&apos;s automatic focus could not be turned off.</source>
        <translation>Der Autofokus der Kamera konnte nicht ausgeschaltet werden.</translation>
    </message>
    <message>
        <source>The camera did not move its focus to %1.</source>
        <translation>Die Kamera hat den Fokus nicht auf %1 gestellt.</translation>
    </message>
    <message>
        <source>No picture came from the camera while the focus was stepped.</source>
        <translation>Während der Fokus verstellt wurde, kam kein Bild von der Kamera.</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Vergrößerung anpassen</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Tatsächliches Maß:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Angepasste Vergrößerung:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Angepasste Vergr. als Messvergr. verwenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Measured now:</source>
        <translation>Jetzt gemessen:</translation>
    </message>
    <message>
        <source>µm per pixel:</source>
        <translation>µm pro Pixel:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MagnificationEdit</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Type a magnification from 1 to %1, such as 40 or 12.5.</source>
        <translation>Geben Sie eine Vergrößerung von 1 bis %1 ein, etwa 40 oder 12.5.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Magnification:</source>
        <translation>Vergrößerung:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Kein Gerät gefunden. Bitte schließen Sie das Mikroskop direkt an einen USB-Anschluss des PCs an!</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Über uns …</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Kestrane Pro</source>
        <translation>Kestrane Pro</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Fotoordner</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videoordner</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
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
        <translation>Zeitschaltung</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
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
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera controls...</source>
        <translation>Kameraeinstellungen …</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Maßstabsbalken</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Auf Fläche strecken</translation>
    </message>
    <message>
        <source>The manual %1 is not installed.</source>
        <translation>Das Handbuch %1 ist nicht installiert.</translation>
    </message>
    <message>
        <source>No program to show %1 was found.</source>
        <translation>Es wurde kein Programm zum Anzeigen von %1 gefunden.</translation>
    </message>
    <message>
        <source>Focus stack...</source>
        <translation>Fokusstapel …</translation>
    </message>
</context>
<context>
    <name>MeasureAbstract</name>
    <message>
        <source>(not calibrated)</source>
        <translation>(nicht kalibriert)</translation>
    </message>
</context>
<context>
    <name>MeasurementPanel</name>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>TIFF for ImageJ...</source>
        <translation>TIFF für ImageJ …</translation>
    </message>
    <message>
        <source>The picture as a TIFF for ImageJ or as an OME-TIFF, which measuring programs open at its scale</source>
        <translation>Das Bild als TIFF für ImageJ oder als OME-TIFF, die Messprogramme in seinem Maßstab öffnen</translation>
    </message>
    <message>
        <source>Report (PDF)...</source>
        <translation>Bericht (PDF) …</translation>
    </message>
    <message>
        <source>Length (%1)</source>
        <translation>Länge (%1)</translation>
    </message>
    <message>
        <source>Diameter D (%1)</source>
        <translation>Durchmesser D (%1)</translation>
    </message>
    <message>
        <source>Radius R (%1)</source>
        <translation>Radius R (%1)</translation>
    </message>
    <message>
        <source>Circumference C (%1)</source>
        <translation>Umfang C (%1)</translation>
    </message>
    <message>
        <source>Area S (%1)</source>
        <translation>Fläche S (%1)</translation>
    </message>
    <message>
        <source>Angle (%1)</source>
        <translation>Winkel (%1)</translation>
    </message>
    <message>
        <source>Interior angle (%1)</source>
        <translation>Innenwinkel (%1)</translation>
    </message>
    <message>
        <source>The length of a line; of a continuous line, the sum of its segments (Σ on the picture)</source>
        <translation>Die Länge einer Linie; bei einer durchgehenden Linie die Summe ihrer Abschnitte (Σ im Bild)</translation>
    </message>
    <message>
        <source>D: the diameter of a circle</source>
        <translation>D: der Durchmesser eines Kreises</translation>
    </message>
    <message>
        <source>R: the radius of a circle</source>
        <translation>R: der Radius eines Kreises</translation>
    </message>
    <message>
        <source>C: the circumference of a circle, 2πR</source>
        <translation>C: der Umfang eines Kreises, 2πR</translation>
    </message>
    <message>
        <source>S: the area of a circle, πR², in the square of the unit</source>
        <translation>S: die Fläche eines Kreises, πR², im Quadrat der Einheit</translation>
    </message>
    <message>
        <source>The angle from the first arm to the second, counter-clockwise, 0 to 360°, as the picture shows it</source>
        <translation>Der Winkel vom ersten zum zweiten Schenkel gegen den Uhrzeigersinn, 0 bis 360°, wie das Bild ihn zeigt</translation>
    </message>
    <message>
        <source>The angle between the two arms, 0 to 180°</source>
        <translation>Der Winkel zwischen den beiden Schenkeln, 0 bis 180°</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>The name given to the measurement; double-click to edit it</source>
        <translation>Der Name der Messung; zum Bearbeiten doppelklicken</translation>
    </message>
    <message>
        <source>The first point of the measurement, in pixels of the picture</source>
        <translation>Der erste Punkt der Messung, in Pixeln des Bildes</translation>
    </message>
</context>
<context>
    <name>MeasurementReport</name>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Kamera: %1</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>nicht in der Datei vermerkt</translation>
    </message>
    <message>
        <source>Picture: %1 × %2 pixels</source>
        <translation>Bild: %1 × %2 Pixel</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Kalibrierung: %1</translation>
    </message>
    <message>
        <source>Measurement report: %1</source>
        <translation>Messbericht: %1</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Kreis (Durchmesser)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Kreis (Radius)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>Magnification %1×, %2 µm per pixel</source>
        <translation>Vergrößerung %1×, %2 µm pro Pixel</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification, so values in %1 are nominal (≈), not measured.</source>
        <translation>Nicht kalibriert: Das Bild hat keine Vergrößerung, Werte in %1 sind daher nominell (≈), nicht gemessen.</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification; lengths are in pixels.</source>
        <translation>Nicht kalibriert: Das Bild hat keine Vergrößerung; Längen sind in Pixeln angegeben.</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Zeitschaltung</translation>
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
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervall (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Videodauer (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Gesamtzahl:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Aufgenommen:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Die Startzeit muss nach der aktuellen Systemzeit liegen!</translation>
    </message>
    <message>
        <source>The video time must be at least one second!</source>
        <translation>Die Videodauer muss mindestens eine Sekunde betragen!</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Sofort starten</translation>
    </message>
    <message>
        <source>Start the series as soon as Start is pressed. Setting a start time turns this off.</source>
        <translation>Die Serie beginnt, sobald Start gedrückt wird. Wird eine Startzeit eingestellt, wird dies ausgeschaltet.</translation>
    </message>
    <message>
        <source>Recording video %1</source>
        <translation>Video %1 wird aufgenommen</translation>
    </message>
    <message>
        <source>First capture in %1</source>
        <translation>Erste Aufnahme in %1</translation>
    </message>
    <message>
        <source>%1 of %2 taken, next in %3</source>
        <translation>%1 von %2 aufgenommen, nächste in %3</translation>
    </message>
    <message>
        <source>%1 taken, next in %2</source>
        <translation>%1 aufgenommen, nächste in %2</translation>
    </message>
    <message>
        <source>Into one time-lapse video</source>
        <translation>In ein Zeitraffervideo</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Durchgezogene Linie</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Gestrichelte Linie</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Gepunktete Linie</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Strich-Punkt-Linie</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Strich-Punkt-Punkt-Linie</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Linienbreite</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>The picture file is damaged or cut short.</source>
        <translation>Die Bilddatei ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>Die Bilddatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The picture file is too large.</source>
        <translation>Die Bilddatei ist zu groß.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot take a new resolution without losing quality.</source>
        <translation>Diese Art von Bilddatei kann keine neue Auflösung erhalten, ohne an Qualität zu verlieren.</translation>
    </message>
    <message>
        <source>The picture file holds more than one picture.</source>
        <translation>Die Bilddatei enthält mehr als ein Bild.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Bilder entfernen</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Die ausgewählten Fotos wirklich aus der Galerie entfernen?</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Übergeordneten Ordner öffnen</translation>
    </message>
    <message>
        <source>Remove missing entries</source>
        <translation>Fehlende Einträge entfernen</translation>
    </message>
    <message>
        <source>The files of all entries can be found.</source>
        <translation>Die Dateien aller Einträge sind vorhanden.</translation>
    </message>
    <message>
        <source>Entries whose files cannot be found: %1.
Is their drive or network folder connected?
Remove these entries from the gallery? The files themselves are not touched.</source>
        <translation>Einträge, deren Dateien nicht zu finden sind: %1.
Ist ihr Laufwerk oder Netzwerkordner verbunden?
Diese Einträge aus der Galerie entfernen? Die Dateien selbst bleiben unberührt.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Is its drive or network folder connected?</source>
        <translation>%1 ist nicht zu finden. Ist das Laufwerk oder der Netzwerkordner verbunden?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found. Is its drive or network folder connected?</source>
        <translation>Der Ordner %1 ist nicht zu finden. Ist sein Laufwerk oder Netzwerkordner verbunden?</translation>
    </message>
    <message>
        <source>No program to show the folder %1 was found. Install a file manager, or open the folder yourself.</source>
        <translation>Es wurde kein Programm gefunden, das den Ordner %1 anzeigen kann. Installieren Sie einen Dateimanager oder öffnen Sie den Ordner selbst.</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>es ist kein lesbares Bild</translation>
    </message>
    <message>
        <source>its picture size cannot be read</source>
        <translation>seine Bildgröße kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the picture is too large to decode (%1 × %2 pixels)</source>
        <translation>das Bild ist zu groß zum Dekodieren (%1 × %2 Pixel)</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Dienst nicht verfügbar</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>Das QMediaPlayer-Objekt hat keinen gültigen Dienst.
Bitte prüfen Sie, ob die Medien-Plugins installiert sind.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Wiedergabe stockt</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Puffern %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>The picture %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Das Bild %1 ist zu groß zum Öffnen (%2 × %3 Pixel).</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Vorschaugröße anpassen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Freihand</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Linie (beliebiger Winkel)</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Kreis (Radius)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Kreis (Durchmesser)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Winkel (drei Punkte)</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Vergrößerung festlegen</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Bildvergrößerung festlegen</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Aufnahmevergrößerung festlegen</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Vergrößerung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Bildvergrößerung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Aufnahmevergrößerung zurücksetzen</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Linieneigenschaften</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Texteigenschaften</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Schriftart wählen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Einheit wählen</translation>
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
        <translation>Pixel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergrößerung: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Geben Sie die genaue Vergrößerung ein, sonst stimmen die Messwerte nicht!

 Vergrößerung (1,00–9999,99):</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Bildvergrößerung festlegen</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Aufnahmevergrößerung festlegen</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>Das Bild wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>The magnification could not be written into %1:
%2</source>
        <translation>Die Vergrößerung konnte nicht in %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The drawings and measurements kept for %1 could not be restored:
%2

The file %3 is left as it is, and drawings made now are not saved over it.</source>
        <translation>Die für %1 gespeicherten Zeichnungen und Messungen konnten nicht wiederhergestellt werden:
%2

Die Datei %3 bleibt unverändert; jetzt Gezeichnetes wird nicht darüber gespeichert.</translation>
    </message>
    <message>
        <source>The drawings and measurements could not be kept beside %1:
%2</source>
        <translation>Die Zeichnungen und Messungen konnten nicht neben %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Maßstabsbalken</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Cancel drawing</source>
        <translation>Zeichnen abbrechen</translation>
    </message>
    <message>
        <source>It is the photo shown, which is kept as it was taken.</source>
        <translation>Es ist das angezeigte Foto, das so bleibt, wie es aufgenommen wurde.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>It is the photo shown or the file that keeps its drawings.</source>
        <translation>Es ist das angezeigte Foto oder die Datei, die seine Zeichnungen enthält.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1:
%2</source>
        <translation>Die Messungen konnten nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <source>Save a PNG image...</source>
        <translation>PNG-Bild speichern …</translation>
    </message>
    <message>
        <source>Save a PDF image...</source>
        <translation>PDF speichern …</translation>
    </message>
    <message>
        <source>Puts a scale bar on the picture (only for a picture with a magnification)</source>
        <translation>Setzt einen Maßstabsbalken auf das Bild (nur bei einem Bild mit Vergrößerung)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ (*.tif *.tiff)</source>
        <translation>TIFF für ImageJ (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>OME-TIFF (*.ome.tif *.ome.tiff)</source>
        <translation>OME-TIFF (*.ome.tif *.ome.tiff)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ or OME-TIFF</source>
        <translation>TIFF für ImageJ oder OME-TIFF</translation>
    </message>
    <message>
        <source>With the drawings and measurements</source>
        <translation>Mit Zeichnungen und Messungen</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>Bericht (PDF)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>Der Bericht konnte nicht unter %1 gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file exists already</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Kein Dateiname</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>Die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>The data could not be written</source>
        <translation>Die Daten konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>A link to nothing</source>
        <translation>Eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>A link to something that is not a file</source>
        <translation>Eine Verknüpfung auf etwas, das keine Datei ist</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>ScaledTiff</name>
    <message>
        <source>The picture is empty.</source>
        <translation>Das Bild ist leer.</translation>
    </message>
    <message>
        <source>The picture is too large for a TIFF file.</source>
        <translation>Das Bild ist zu groß für eine TIFF-Datei.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings cannot be read</source>
        <translation>Die Einstellungen können nicht gelesen werden</translation>
    </message>
    <message>
        <source>The settings could not be written in full</source>
        <translation>Die Einstellungen konnten nicht vollständig geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>%1 is running already; its window was brought to the front.</source>
        <translation>%1 läuft bereits; sein Fenster wurde in den Vordergrund geholt.</translation>
    </message>
</context>
<context>
    <name>TimeLapse</name>
    <message>
        <source>There are no photos to make a video of.</source>
        <translation>Es gibt keine Fotos, aus denen ein Video werden kann.</translation>
    </message>
    <message>
        <source>The rate must lie above 0 and at most %1 frames per second.</source>
        <translation>Die Bildrate muss über 0 und höchstens bei %1 Bildern pro Sekunde liegen.</translation>
    </message>
    <message>
        <source>%1 exists already: a time-lapse video never replaces a file.</source>
        <translation>%1 existiert bereits: Ein Zeitraffervideo ersetzt nie eine Datei.</translation>
    </message>
    <message>
        <source>%1: a time-lapse video is an .mp4 file.</source>
        <translation>%1: Ein Zeitraffervideo ist eine .mp4-Datei.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Der Ordner von %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The video %1 could not be started.</source>
        <translation>Das Video %1 konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>None of the photos could be read.</source>
        <translation>Keines der Fotos konnte gelesen werden.</translation>
    </message>
</context>
<context>
    <name>TimeLapseDialog</name>
    <message>
        <source>Time-lapse video</source>
        <translation>Zeitraffervideo</translation>
    </message>
    <message>
        <source> frames per second</source>
        <translation> Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Date and time of each photo</source>
        <translation>Datum und Uhrzeit jedes Fotos</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>Maßstabsbalken</translation>
    </message>
    <message>
        <source>Make video</source>
        <translation>Video erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>Burnt in:</source>
        <translation>Eingebrannt:</translation>
    </message>
    <message>
        <source>%1 photos: the video plays for %2 s.</source>
        <translation>%1 Fotos: Das Video läuft %2 s.</translation>
    </message>
</context>
<context>
    <name>TimeLapseRecorder</name>
    <message>
        <source>The time-lapse video %1 could not be started.</source>
        <translation>Das Zeitraffervideo %1 konnte nicht begonnen werden.</translation>
    </message>
</context>
</TS>
