<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AnnotationSidecar</name>
    <message>
        <source>It holds more than %1 points.</source>
        <translation>Het bestand bevat meer dan %1 punten.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>Het bestand is groter dan %1 MB.</translation>
    </message>
    <message>
        <source>It is damaged (%1 at byte %2).</source>
        <translation>Het bestand is beschadigd (%1 bij byte %2).</translation>
    </message>
    <message>
        <source>It is not a file of drawings and measurements.</source>
        <translation>Het is geen bestand met tekeningen en metingen.</translation>
    </message>
    <message>
        <source>It is damaged (no version).</source>
        <translation>Het bestand is beschadigd (geen versie).</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version reads format %2).</source>
        <translation>Het bestand is geschreven door een nieuwere versie van het programma (formaat %1; deze versie leest formaat %2).</translation>
    </message>
    <message>
        <source>It is nested more deeply than %1 levels.</source>
        <translation>Het bestand is dieper dan %1 niveaus genest.</translation>
    </message>
    <message>
        <source>It is damaged (no picture size).</source>
        <translation>Het bestand is beschadigd (geen beeldformaat).</translation>
    </message>
    <message>
        <source>It was made for a picture of %1 × %2 pixels; this one has %3 × %4.</source>
        <translation>Het bestand hoort bij een afbeelding van %1 × %2 pixels; deze heeft %3 × %4.</translation>
    </message>
    <message>
        <source>It is damaged (no list of items).</source>
        <translation>Het bestand is beschadigd (geen lijst met elementen).</translation>
    </message>
    <message>
        <source>It holds more than %1 items.</source>
        <translation>Het bestand bevat meer dan %1 elementen.</translation>
    </message>
    <message>
        <source>Its item %1 is damaged.</source>
        <translation>Element %1 van het bestand is beschadigd.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The drawings cannot be kept: %1</source>
        <translation>De tekeningen kunnen niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>It holds more than %1 characters of text.</source>
        <translation>Het bestand bevat meer dan %1 tekens tekst.</translation>
    </message>
</context>
<context>
    <name>CalibrationBar</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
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
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Calibration “%1” made at %2 × %3, scaled to %4 × %5.</source>
        <translation>Kalibratie ‘%1’ gemaakt bij %2 × %3, geschaald naar %4 × %5.</translation>
    </message>
    <message>
        <source>Calibration “%1” for %2 × %3 in force.</source>
        <translation>Kalibratie ‘%1’ voor %2 × %3 van kracht.</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet: calibrate, or type the magnification.</source>
        <translation>Nog geen kalibratie ‘%1’ voor deze camera: kalibreer of typ de vergroting.</translation>
    </message>
    <message>
        <source>New Calibration...</source>
        <translation>Nieuwe kalibratie...</translation>
    </message>
    <message>
        <source>Rename Calibration...</source>
        <translation>Kalibratie hernoemen...</translation>
    </message>
    <message>
        <source>Delete Calibration</source>
        <translation>Kalibratie verwijderen</translation>
    </message>
    <message>
        <source>Calibration “%1”, made at %2 × %3 and scaled to %4 × %5</source>
        <translation>Kalibratie ‘%1’, gemaakt bij %2 × %3 en geschaald naar %4 × %5</translation>
    </message>
    <message>
        <source>Calibration “%1” at %2 × %3</source>
        <translation>Kalibratie ‘%1’ bij %2 × %3</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet</source>
        <translation>Nog geen kalibratie ‘%1’ voor deze camera</translation>
    </message>
    <message>
        <source>New Calibration</source>
        <translation>Nieuwe kalibratie</translation>
    </message>
    <message>
        <source>Name of the objective or zoom setting:</source>
        <translation>Naam van het objectief of de zoomstand:</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Kalibratie hernoemen</translation>
    </message>
    <message>
        <source>Forget the calibration “%1” of every camera and size?</source>
        <translation>De kalibratie ‘%1’ van alle camera’s en formaten vergeten?</translation>
    </message>
    <message>
        <source>“%1” cannot name a calibration: it is empty, too long or taken.</source>
        <translation>‘%1’ kan geen kalibratie benoemen: leeg, te lang of al in gebruik.</translation>
    </message>
</context>
<context>
    <name>CameraChoice</name>
    <message>
        <source>No supported microscope found. Other cameras found: %1. Choose one in Options ▸ Camera.</source>
        <translation>Geen ondersteunde microscoop gevonden. Andere camera&apos;s: %1. Kies er een in Opties ▸ Camera.</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>Image</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Scherpte</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Versterking</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Tegenlichtcompensatie</translation>
    </message>
    <message>
        <source>Automatic white balance</source>
        <translation>Automatische witbalans</translation>
    </message>
    <message>
        <source>White balance temperature</source>
        <translation>Kleurtemperatuur van de witbalans</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Netfrequentie</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Belichtingsmodus</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Belichtingstijd</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Scherpstelling</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Automatische scherpstelling</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Sluitertijdvoorkeur</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Diafragmavoorkeur</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>De camera is losgekoppeld.</translation>
    </message>
    <message>
        <source>%1 cannot be changed now: it is read-only, or an automatic mode sets it.</source>
        <translation>%1 kan nu niet worden gewijzigd: het is alleen-lezen of wordt door een automatische modus ingesteld.</translation>
    </message>
    <message>
        <source>The camera is busy and did not change %1. Try again.</source>
        <translation>De camera is bezet en heeft %1 niet gewijzigd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The camera does not accept this value for %1.</source>
        <translation>De camera accepteert deze waarde voor %1 niet.</translation>
    </message>
    <message>
        <source>The camera did not change %1 (%2).</source>
        <translation>De camera heeft %1 niet gewijzigd (%2).</translation>
    </message>
    <message>
        <source>The camera&apos;s controls cannot be reached (%1).</source>
        <translation>De camera-instellingen zijn niet bereikbaar (%1).</translation>
    </message>
</context>
<context>
    <name>CameraControlsWindow</name>
    <message>
        <source>Camera controls</source>
        <translation>Camera-instellingen</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Er is geen camera aangesloten.</translation>
    </message>
    <message>
        <source>This camera reports no controls.</source>
        <translation>Deze camera meldt geen instellingen.</translation>
    </message>
</context>
<context>
    <name>CameraOptions</name>
    <message>
        <source>No camera found</source>
        <translation>Geen camera gevonden</translation>
    </message>
    <message>
        <source>%1*%2 (%3 fps)</source>
        <translation>%1*%2 (%3 fps)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
</context>
<context>
    <name>CaptureActions</name>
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
        <source>The photo could not be saved to %1</source>
        <translation>De foto kon niet worden opgeslagen in %1</translation>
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
        <source>Select Image Files</source>
        <translation>Afbeeldingen kiezen</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 is niet geïmporteerd: %2</translation>
    </message>
    <message>
        <source>The picture %1 could not be imported</source>
        <translation>De afbeelding %1 kon niet worden geïmporteerd</translation>
    </message>
    <message>
        <source>The recording into %1 stopped: %2. What was recorded until then is kept.</source>
        <translation>De opname naar %1 is gestopt: %2. Wat tot dan toe is opgenomen, blijft bewaard.</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Opname gestopt</translation>
    </message>
    <message>
        <source>Connecting to the camera…</source>
        <translation>Verbinden met de camera…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinden met %1…</translation>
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
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>REC %1 · %2</source>
        <translation>REC %1 · %2</translation>
    </message>
    <message>
        <source>The time-lapse video %1 holds %2 frames.</source>
        <translation>De timelapsevideo %1 bevat %2 beelden.</translation>
    </message>
</context>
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
    <message>
        <source>All pictures (%1)</source>
        <translation>Alle afbeeldingen (%1)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>JPEG-afbeeldingen (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>TIFF-afbeeldingen (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>BMP-afbeeldingen (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <translation>%1 bestaat al in %2.</translation>
    </message>
    <message>
        <source>Replace it with the gallery&apos;s file, skip this file, or keep both (the copy gets a new name)?</source>
        <translation>Vervangen door het bestand uit de galerij, dit bestand overslaan of beide behouden (de kopie krijgt een nieuwe naam)?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Beide behouden</translation>
    </message>
    <message>
        <source>Do the same for the other files of the same names</source>
        <translation>Hetzelfde doen voor de andere bestanden met dezelfde naam</translation>
    </message>
    <message>
        <source>Save All Into Folder</source>
        <translation>Alles in een map opslaan</translation>
    </message>
</context>
<context>
    <name>FocusStack</name>
    <message>
        <source>Picture %1 of the stack could not be read.</source>
        <translation>Afbeelding %1 van de stapel kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Picture %1 is %2 × %3 pixels and picture %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>Afbeelding %1 is %2 × %3 pixels en afbeelding %4 %5 × %6: de afbeeldingen van een focusstapel moeten allemaal even groot zijn.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Een focusstapel heeft minstens twee afbeeldingen nodig.</translation>
    </message>
    <message>
        <source>Picture %1 is too small to be fused.</source>
        <translation>Afbeelding %1 is te klein om samen te voegen.</translation>
    </message>
</context>
<context>
    <name>FocusStackCommand</name>
    <message>
        <source>--height-map needs the name of a picture to write.</source>
        <translation>--height-map heeft de naam nodig van de afbeelding die moet worden geschreven.</translation>
    </message>
    <message>
        <source>Usage: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</source>
        <translation>Gebruik: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</translation>
    </message>
    <message>
        <source>Pictures that could not be aligned and were fused where they lay: %1.</source>
        <translation>Afbeeldingen die niet konden worden uitgelijnd en onverschoven zijn samengevoegd: %1.</translation>
    </message>
</context>
<context>
    <name>FocusStackJob</name>
    <message>
        <source>%1 exists already: a fused picture never replaces a file.</source>
        <translation>%1 bestaat al: een samengevoegde afbeelding vervangt nooit een bestand.</translation>
    </message>
    <message>
        <source>%1: the result can be written as a JPEG, PNG, BMP or TIFF file (.jpg, .png, .bmp, .tif).</source>
        <translation>%1: het resultaat kan worden geschreven als JPEG-, PNG-, BMP- of TIFF-bestand (.jpg, .png, .bmp, .tif).</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>De map van %1 bestaat niet.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Een focusstapel heeft minstens twee afbeeldingen nodig.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 is geen afbeeldingsbestand.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 kan niet als afbeelding worden gelezen.</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels and %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>%1 is %2 × %3 pixels en %4 %5 × %6: de afbeeldingen van een focusstapel moeten allemaal even groot zijn.</translation>
    </message>
    <message>
        <source>The height map needs a name of its own.</source>
        <translation>De hoogtekaart heeft een eigen naam nodig.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>FocusStackPanel</name>
    <message>
        <source>Focus stack</source>
        <translation>Focus stacking</translation>
    </message>
    <message>
        <source>The program steps the camera&apos;s focus through the specimen and keeps one frame at each step.</source>
        <translation>Het programma verstelt de scherpstelling van de camera stap voor stap door het preparaat en bewaart bij elke stap één beeld.</translation>
    </message>
    <message>
        <source>Press Start, turn the focus wheel slowly through the whole specimen, then press Stop.</source>
        <translation>Druk op Start, draai het scherpstelwiel langzaam door het hele preparaat en druk dan op Stop.</translation>
    </message>
    <message>
        <source>Focus range</source>
        <translation>Scherpstelbereik</translation>
    </message>
    <message>
        <source>The whole range of the focus</source>
        <translation>Het hele scherpstelbereik</translation>
    </message>
    <message>
        <source>From the near point to the far point</source>
        <translation>Van het nabije punt tot het verre punt</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Scherpstelling:</translation>
    </message>
    <message>
        <source>Set near point</source>
        <translation>Nabij punt instellen</translation>
    </message>
    <message>
        <source>Set far point</source>
        <translation>Ver punt instellen</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Stappen:</translation>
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
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No camera delivers a picture.</source>
        <translation>Geen camera levert een beeld.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>niet ingesteld</translation>
    </message>
    <message>
        <source>Near point: %1, far point: %2</source>
        <translation>Nabij punt: %1, ver punt: %2</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>Beelden: %1</translation>
    </message>
    <message>
        <source>Fewer than two different frames were kept: turn the focus further through the specimen.</source>
        <translation>Er zijn minder dan twee verschillende beelden bewaard: draai de scherpstelling verder door het preparaat.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>Combining %1 frames into one sharp picture...</source>
        <translation>%1 beelden worden samengevoegd tot één scherp beeld…</translation>
    </message>
    <message>
        <source>The frames were combined into one sharp picture.</source>
        <translation>De beelden zijn samengevoegd tot één scherp beeld.</translation>
    </message>
    <message>
        <source>The frames could not be combined.</source>
        <translation>De beelden konden niet worden samengevoegd.</translation>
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
    <name>GalleryCommands</name>
    <message>
        <source>Combine into one sharp picture...</source>
        <translation>Samenvoegen tot één scherp beeld…</translation>
    </message>
    <message>
        <source>Make time-lapse video...</source>
        <translation>Timelapsevideo maken…</translation>
    </message>
    <message>
        <source>Select at least two photos of the same field, each sharp somewhere else.</source>
        <translation>Selecteer minstens twee foto&apos;s van hetzelfde veld, elk ergens anders scherp.</translation>
    </message>
    <message>
        <source>Combining %1 photos into one sharp picture...</source>
        <translation>%1 foto&apos;s worden samengevoegd tot één scherp beeld…</translation>
    </message>
    <message>
        <source>The sharp picture %1 was added to the gallery.</source>
        <translation>Het scherpe beeld %1 is aan de galerij toegevoegd.</translation>
    </message>
    <message>
        <source>Select at least two photos, or take a timed series first.</source>
        <translation>Selecteer minstens twee foto&apos;s, of maak eerst een getimede reeks.</translation>
    </message>
    <message>
        <source>Making a time-lapse video of %1 photos...</source>
        <translation>Timelapsevideo van %1 foto&apos;s wordt gemaakt…</translation>
    </message>
    <message>
        <source>The time-lapse video %1 was added to the gallery.</source>
        <translation>De timelapsevideo %1 is aan de galerij toegevoegd.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Even geduld</translation>
    </message>
</context>
<context>
    <name>GalleryFiles</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 is niet te vinden</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>The file cannot be found. Is its drive or network folder connected?</source>
        <translation>Het bestand is niet te vinden. Is het station of de netwerkmap verbonden?</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>The photo folder &quot;%1&quot; cannot be used now; photos are saved in %2 until it can.</source>
        <translation>De fotomap &quot;%1&quot; is nu niet bruikbaar; foto&apos;s worden in %2 opgeslagen tot dat weer kan.</translation>
    </message>
    <message>
        <source>The video folder &quot;%1&quot; cannot be used now; videos are saved in %2 until it can.</source>
        <translation>De videomap &quot;%1&quot; is nu niet bruikbaar; video&apos;s worden in %2 opgeslagen tot dat weer kan.</translation>
    </message>
</context>
<context>
    <name>LiveFocusStack</name>
    <message>
        <source>This camera has no focus the program can set: turn the focus by hand and collect the frames as it changes.</source>
        <translation>Deze camera heeft geen focus die het programma kan instellen: draai de focus met de hand en verzamel de beelden terwijl die verandert.</translation>
    </message>
    <message>
        <source>The camera&apos;s automatic focus could not be turned off.</source>
        <translation>De autofocus van de camera kon niet worden uitgeschakeld.</translation>
    </message>
    <message>
        <source>The camera did not move its focus to %1.</source>
        <translation>De camera heeft de focus niet naar %1 verplaatst.</translation>
    </message>
    <message>
        <source>No picture came from the camera while the focus was stepped.</source>
        <translation>Er kwam geen beeld van de camera terwijl de focus werd verzet.</translation>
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
    <message>
        <source>Measured now:</source>
        <translation>Nu gemeten:</translation>
    </message>
    <message>
        <source>µm per pixel:</source>
        <translation>µm per pixel:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>MagnificationEdit</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Type a magnification from 1 to %1, such as 40 or 12.5.</source>
        <translation>Typ een vergroting van 1 tot %1, bijvoorbeeld 40 of 12.5.</translation>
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
        <source>About us...</source>
        <translation>Over ons…</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergroting</translation>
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
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Camera controls...</source>
        <translation>Camera-instellingen…</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Schaalbalk</translation>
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
    <message>
        <source>Focus stack...</source>
        <translation>Focus stacking…</translation>
    </message>
</context>
<context>
    <name>MeasureAbstract</name>
    <message>
        <source>(not calibrated)</source>
        <translation>(niet gekalibreerd)</translation>
    </message>
</context>
<context>
    <name>MeasurementPanel</name>
    <message>
        <source>Measurements</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exporteren...</translation>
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
        <source>TIFF for ImageJ...</source>
        <translation>TIFF voor ImageJ…</translation>
    </message>
    <message>
        <source>The picture as a TIFF for ImageJ or as an OME-TIFF, which measuring programs open at its scale</source>
        <translation>De afbeelding als TIFF voor ImageJ of als OME-TIFF, die meetprogramma&apos;s op schaal openen</translation>
    </message>
    <message>
        <source>Report (PDF)...</source>
        <translation>Rapport (PDF)…</translation>
    </message>
    <message>
        <source>Length (%1)</source>
        <translation>Lengte (%1)</translation>
    </message>
    <message>
        <source>Diameter D (%1)</source>
        <translation>Diameter D (%1)</translation>
    </message>
    <message>
        <source>Radius R (%1)</source>
        <translation>Straal R (%1)</translation>
    </message>
    <message>
        <source>Circumference C (%1)</source>
        <translation>Omtrek C (%1)</translation>
    </message>
    <message>
        <source>Area S (%1)</source>
        <translation>Oppervlakte S (%1)</translation>
    </message>
    <message>
        <source>Angle (%1)</source>
        <translation>Hoek (%1)</translation>
    </message>
    <message>
        <source>Interior angle (%1)</source>
        <translation>Binnenhoek (%1)</translation>
    </message>
    <message>
        <source>The length of a line; of a continuous line, the sum of its segments (Σ on the picture)</source>
        <translation>De lengte van een lijn; bij een doorlopende lijn de som van de segmenten (Σ op de afbeelding)</translation>
    </message>
    <message>
        <source>D: the diameter of a circle</source>
        <translation>D: de diameter van een cirkel</translation>
    </message>
    <message>
        <source>R: the radius of a circle</source>
        <translation>R: de straal van een cirkel</translation>
    </message>
    <message>
        <source>C: the circumference of a circle, 2πR</source>
        <translation>C: de omtrek van een cirkel, 2πR</translation>
    </message>
    <message>
        <source>S: the area of a circle, πR², in the square of the unit</source>
        <translation>S: de oppervlakte van een cirkel, πR², in het kwadraat van de eenheid</translation>
    </message>
    <message>
        <source>The angle from the first arm to the second, counter-clockwise, 0 to 360°, as the picture shows it</source>
        <translation>De hoek van het eerste been naar het tweede, tegen de klok in, 0 tot 360°, zoals de afbeelding hem toont</translation>
    </message>
    <message>
        <source>The angle between the two arms, 0 to 180°</source>
        <translation>De hoek tussen de twee benen, 0 tot 180°</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standaardafwijking</translation>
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
        <translation>De naam van de meting; dubbelklik om te bewerken</translation>
    </message>
    <message>
        <source>The first point of the measurement, in pixels of the picture</source>
        <translation>Het eerste punt van de meting, in pixels van de afbeelding</translation>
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
        <translation>Camera: %1</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>niet in het bestand vastgelegd</translation>
    </message>
    <message>
        <source>Picture: %1 × %2 pixels</source>
        <translation>Afbeelding: %1 × %2 pixels</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Kalibratie: %1</translation>
    </message>
    <message>
        <source>Measurement report: %1</source>
        <translation>Meetrapport: %1</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cirkel (diameter)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cirkel (straal)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Doorlopende lijn</translation>
    </message>
    <message>
        <source>Magnification %1×, %2 µm per pixel</source>
        <translation>Vergroting %1×, %2 µm per pixel</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification, so values in %1 are nominal (≈), not measured.</source>
        <translation>Niet gekalibreerd: de afbeelding heeft geen vergroting, dus waarden in %1 zijn nominaal (≈), niet gemeten.</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification; lengths are in pixels.</source>
        <translation>Niet gekalibreerd: de afbeelding heeft geen vergroting; lengtes zijn in pixels.</translation>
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
    <message>
        <source>Start now</source>
        <translation>Nu starten</translation>
    </message>
    <message>
        <source>Start the series as soon as Start is pressed. Setting a start time turns this off.</source>
        <translation>De reeks begint zodra op Start wordt gedrukt. Een begintijd instellen zet dit uit.</translation>
    </message>
    <message>
        <source>Recording video %1</source>
        <translation>Video %1 wordt opgenomen</translation>
    </message>
    <message>
        <source>First capture in %1</source>
        <translation>Eerste opname over %1</translation>
    </message>
    <message>
        <source>%1 of %2 taken, next in %3</source>
        <translation>%1 van %2 opgenomen, volgende over %3</translation>
    </message>
    <message>
        <source>%1 taken, next in %2</source>
        <translation>%1 opgenomen, volgende over %2</translation>
    </message>
    <message>
        <source>Into one time-lapse video</source>
        <translation>In één timelapsevideo</translation>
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
    <message>
        <source>Remove missing entries</source>
        <translation>Ontbrekende items verwijderen</translation>
    </message>
    <message>
        <source>The files of all entries can be found.</source>
        <translation>De bestanden van alle items zijn aanwezig.</translation>
    </message>
    <message>
        <source>Entries whose files cannot be found: %1.
Is their drive or network folder connected?
Remove these entries from the gallery? The files themselves are not touched.</source>
        <translation>Items waarvan de bestanden niet te vinden zijn: %1.
Is het station of de netwerkmap verbonden?
Deze items uit de galerij verwijderen? De bestanden zelf blijven ongemoeid.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Is its drive or network folder connected?</source>
        <translation>%1 is niet te vinden. Is het station of de netwerkmap verbonden?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found. Is its drive or network folder connected?</source>
        <translation>De map %1 is niet te vinden. Is het station of de netwerkmap verbonden?</translation>
    </message>
    <message>
        <source>No program to show the folder %1 was found. Install a file manager, or open the folder yourself.</source>
        <translation>Er is geen programma gevonden om de map %1 te tonen. Installeer een bestandsbeheerder of open de map zelf.</translation>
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
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>The drawings and measurements kept for %1 could not be restored:
%2

The file %3 is left as it is, and drawings made now are not saved over it.</source>
        <translation>De voor %1 bewaarde tekeningen en metingen konden niet worden hersteld:
%2

Het bestand %3 blijft zoals het is; wat nu getekend wordt, wordt er niet overheen opgeslagen.</translation>
    </message>
    <message>
        <source>The drawings and measurements could not be kept beside %1:
%2</source>
        <translation>De tekeningen en metingen konden niet naast %1 worden bewaard:
%2</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Schaalbalk</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Passend in venster</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Werkelijke grootte</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Cancel drawing</source>
        <translation>Tekenen annuleren</translation>
    </message>
    <message>
        <source>It is the photo shown, which is kept as it was taken.</source>
        <translation>Het is de getoonde foto, die blijft zoals hij is genomen.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>It is the photo shown or the file that keeps its drawings.</source>
        <translation>Het is de getoonde foto of het bestand dat de tekeningen ervan bewaart.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1:
%2</source>
        <translation>De metingen konden niet in %1 worden opgeslagen:
%2</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Afbeelding opslaan…</translation>
    </message>
    <message>
        <source>Save a PNG image...</source>
        <translation>PNG-afbeelding opslaan…</translation>
    </message>
    <message>
        <source>Save a PDF image...</source>
        <translation>Als PDF opslaan…</translation>
    </message>
    <message>
        <source>Puts a scale bar on the picture (only for a picture with a magnification)</source>
        <translation>Plaatst een schaalbalk op de afbeelding (alleen bij een afbeelding met vergroting)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ (*.tif *.tiff)</source>
        <translation>TIFF voor ImageJ (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>OME-TIFF (*.ome.tif *.ome.tiff)</source>
        <translation>OME-TIFF (*.ome.tif *.ome.tiff)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ or OME-TIFF</source>
        <translation>TIFF voor ImageJ of OME-TIFF</translation>
    </message>
    <message>
        <source>With the drawings and measurements</source>
        <translation>Met tekeningen en metingen</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>Rapport (PDF)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>Het rapport kon niet worden opgeslagen in %1:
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
<context>
    <name>SafeFile</name>
    <message>
        <source>The file exists already</source>
        <translation>Het bestand bestaat al</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Geen bestandsnaam</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>Het bestand is niet geopend</translation>
    </message>
    <message>
        <source>The data could not be written</source>
        <translation>De gegevens konden niet worden geschreven</translation>
    </message>
    <message>
        <source>A link to nothing</source>
        <translation>Een koppeling naar niets</translation>
    </message>
    <message>
        <source>A link to something that is not a file</source>
        <translation>Een koppeling naar iets dat geen bestand is</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>ScaledTiff</name>
    <message>
        <source>The picture is empty.</source>
        <translation>De afbeelding is leeg.</translation>
    </message>
    <message>
        <source>The picture is too large for a TIFF file.</source>
        <translation>De afbeelding is te groot voor een TIFF-bestand.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings cannot be read</source>
        <translation>De instellingen kunnen niet worden gelezen</translation>
    </message>
    <message>
        <source>The settings could not be written in full</source>
        <translation>De instellingen konden niet volledig worden geschreven</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>De instellingen konden niet worden opgeslagen in %1:
%2</translation>
    </message>
    <message>
        <source>%1 is running already; its window was brought to the front.</source>
        <translation>%1 is al gestart; het venster is naar voren gehaald.</translation>
    </message>
</context>
<context>
    <name>TimeLapse</name>
    <message>
        <source>There are no photos to make a video of.</source>
        <translation>Er zijn geen foto&apos;s om een video van te maken.</translation>
    </message>
    <message>
        <source>The rate must lie above 0 and at most %1 frames per second.</source>
        <translation>De snelheid moet boven 0 liggen en ten hoogste %1 beelden per seconde zijn.</translation>
    </message>
    <message>
        <source>%1 exists already: a time-lapse video never replaces a file.</source>
        <translation>%1 bestaat al: een timelapsevideo vervangt nooit een bestand.</translation>
    </message>
    <message>
        <source>%1: a time-lapse video is an .mp4 file.</source>
        <translation>%1: een timelapsevideo is een .mp4-bestand.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>De map van %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The video %1 could not be started.</source>
        <translation>De video %1 kon niet worden gestart.</translation>
    </message>
    <message>
        <source>None of the photos could be read.</source>
        <translation>Geen van de foto&apos;s kon worden gelezen.</translation>
    </message>
</context>
<context>
    <name>TimeLapseDialog</name>
    <message>
        <source>Time-lapse video</source>
        <translation>Timelapsevideo</translation>
    </message>
    <message>
        <source> frames per second</source>
        <translation> beelden per seconde</translation>
    </message>
    <message>
        <source>Date and time of each photo</source>
        <translation>Datum en tijd van elke foto</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>Schaalbalk</translation>
    </message>
    <message>
        <source>Make video</source>
        <translation>Video maken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>Burnt in:</source>
        <translation>Ingebrand:</translation>
    </message>
    <message>
        <source>%1 photos: the video plays for %2 s.</source>
        <translation>%1 foto&apos;s: de video duurt %2 s.</translation>
    </message>
</context>
<context>
    <name>TimeLapseRecorder</name>
    <message>
        <source>The time-lapse video %1 could not be started.</source>
        <translation>De timelapsevideo %1 kon niet worden gestart.</translation>
    </message>
</context>
</TS>
