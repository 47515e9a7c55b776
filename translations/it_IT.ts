<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AnnotationSidecar</name>
    <message>
        <source>It holds more than %1 points.</source>
        <translation>Il file contiene più di %1 punti.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>Il file supera %1 MB.</translation>
    </message>
    <message>
        <source>It is damaged (%1 at byte %2).</source>
        <translation>Il file è danneggiato (%1 al byte %2).</translation>
    </message>
    <message>
        <source>It is not a file of drawings and measurements.</source>
        <translation>Non è un file di disegni e misure.</translation>
    </message>
    <message>
        <source>It is damaged (no version).</source>
        <translation>Il file è danneggiato (manca la versione).</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version reads format %2).</source>
        <translation>Il file è stato scritto da una versione più recente del programma (formato %1; questa versione legge il formato %2).</translation>
    </message>
    <message>
        <source>It is nested more deeply than %1 levels.</source>
        <translation>Il file è annidato oltre %1 livelli.</translation>
    </message>
    <message>
        <source>It is damaged (no picture size).</source>
        <translation>Il file è danneggiato (manca la dimensione dell’immagine).</translation>
    </message>
    <message>
        <source>It was made for a picture of %1 × %2 pixels; this one has %3 × %4.</source>
        <translation>Il file è stato fatto per un’immagine di %1 × %2 pixel; questa ne ha %3 × %4.</translation>
    </message>
    <message>
        <source>It is damaged (no list of items).</source>
        <translation>Il file è danneggiato (manca l’elenco degli elementi).</translation>
    </message>
    <message>
        <source>It holds more than %1 items.</source>
        <translation>Il file contiene più di %1 elementi.</translation>
    </message>
    <message>
        <source>Its item %1 is damaged.</source>
        <translation>L’elemento %1 del file è danneggiato.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>The drawings cannot be kept: %1</source>
        <translation>Impossibile conservare i disegni: %1</translation>
    </message>
    <message>
        <source>It holds more than %1 characters of text.</source>
        <translation>Il file contiene più di %1 caratteri di testo.</translation>
    </message>
</context>
<context>
    <name>CalibrationBar</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Per misurare, eseguire prima
la calibrazione oppure verificare
che l&apos;ingrandimento visualizzato sia adatto
alle foto da scattare!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Nessun ingrandimento memorizzato,
eseguire prima la calibrazione!</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Calibration “%1” made at %2 × %3, scaled to %4 × %5.</source>
        <translation>Calibrazione «%1» eseguita a %2 × %3, scalata a %4 × %5.</translation>
    </message>
    <message>
        <source>Calibration “%1” for %2 × %3 in force.</source>
        <translation>Calibrazione «%1» per %2 × %3 in vigore.</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet: calibrate, or type the magnification.</source>
        <translation>Ancora nessuna calibrazione «%1» per questa fotocamera: calibrare o digitare l’ingrandimento.</translation>
    </message>
    <message>
        <source>New Calibration...</source>
        <translation>Nuova calibrazione...</translation>
    </message>
    <message>
        <source>Rename Calibration...</source>
        <translation>Rinomina calibrazione...</translation>
    </message>
    <message>
        <source>Delete Calibration</source>
        <translation>Elimina calibrazione</translation>
    </message>
    <message>
        <source>Calibration “%1”, made at %2 × %3 and scaled to %4 × %5</source>
        <translation>Calibrazione «%1», eseguita a %2 × %3 e scalata a %4 × %5</translation>
    </message>
    <message>
        <source>Calibration “%1” at %2 × %3</source>
        <translation>Calibrazione «%1» a %2 × %3</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet</source>
        <translation>Ancora nessuna calibrazione «%1» per questa fotocamera</translation>
    </message>
    <message>
        <source>New Calibration</source>
        <translation>Nuova calibrazione</translation>
    </message>
    <message>
        <source>Name of the objective or zoom setting:</source>
        <translation>Nome dell’obiettivo o dell’impostazione di zoom:</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Rinomina calibrazione</translation>
    </message>
    <message>
        <source>Forget the calibration “%1” of every camera and size?</source>
        <translation>Dimenticare la calibrazione «%1» di tutte le fotocamere e dimensioni?</translation>
    </message>
    <message>
        <source>“%1” cannot name a calibration: it is empty, too long or taken.</source>
        <translation>«%1» non può essere il nome di una calibrazione: è vuoto, troppo lungo o già usato.</translation>
    </message>
</context>
<context>
    <name>CameraChoice</name>
    <message>
        <source>No supported microscope found. Other cameras found: %1. Choose one in Options ▸ Camera.</source>
        <translation>Nessun microscopio supportato trovato. Altre fotocamere: %1. Scelta in Opzioni ▸ Fotocamera.</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Compensazione del controluce</translation>
    </message>
    <message>
        <source>Automatic white balance</source>
        <translation>Bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source>White balance temperature</source>
        <translation>Temperatura del bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Frequenza di rete</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Modalità di esposizione</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Tempo di esposizione</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Messa a fuoco automatica</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Priorità dei tempi</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Priorità dei diaframmi</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>La fotocamera è stata scollegata.</translation>
    </message>
    <message>
        <source>%1 cannot be changed now: it is read-only, or an automatic mode sets it.</source>
        <translation>Impossibile modificare %1 ora: è di sola lettura o lo imposta una modalità automatica.</translation>
    </message>
    <message>
        <source>The camera is busy and did not change %1. Try again.</source>
        <translation>La fotocamera è occupata e non ha modificato %1. Riprovare.</translation>
    </message>
    <message>
        <source>The camera does not accept this value for %1.</source>
        <translation>La fotocamera non accetta questo valore per %1.</translation>
    </message>
    <message>
        <source>The camera did not change %1 (%2).</source>
        <translation>La fotocamera non ha modificato %1 (%2).</translation>
    </message>
    <message>
        <source>The camera&apos;s controls cannot be reached (%1).</source>
        <translation>Impossibile accedere ai controlli della fotocamera (%1).</translation>
    </message>
</context>
<context>
    <name>CameraControlsWindow</name>
    <message>
        <source>Camera controls</source>
        <translation>Controlli della fotocamera</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Nessuna fotocamera collegata.</translation>
    </message>
    <message>
        <source>This camera reports no controls.</source>
        <translation>Questa fotocamera non segnala alcun controllo.</translation>
    </message>
</context>
<context>
    <name>CameraOptions</name>
    <message>
        <source>No camera found</source>
        <translation>Nessuna fotocamera trovata</translation>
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
        <translation>La fotocamera %1 è in uso da un altro programma; nuovo tentativo in corso.</translation>
    </message>
    <message>
        <source>Camera %1: permission denied — add the user to the video group.</source>
        <translation>Fotocamera %1: permesso negato — aggiungere l&apos;utente al gruppo video.</translation>
    </message>
    <message>
        <source>Camera %1 is not ready yet; trying again.</source>
        <translation>La fotocamera %1 non è ancora pronta; nuovo tentativo in corso.</translation>
    </message>
    <message>
        <source>Camera %1 could not be opened; trying again.</source>
        <translation>Impossibile aprire la fotocamera %1; nuovo tentativo in corso.</translation>
    </message>
    <message>
        <source>The photo could not be saved to %1</source>
        <translation>Impossibile salvare la foto in %1</translation>
    </message>
    <message>
        <source>The video could not be recorded to %1</source>
        <translation>Impossibile registrare il video in %1</translation>
    </message>
    <message>
        <source>The video could not be written to %1</source>
        <translation>Impossibile scrivere il video in %1 (disco pieno?)</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Seleziona immagini</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 non è stato importato: %2</translation>
    </message>
    <message>
        <source>The picture %1 could not be imported</source>
        <translation>Impossibile importare l&apos;immagine %1</translation>
    </message>
    <message>
        <source>The recording into %1 stopped: %2. What was recorded until then is kept.</source>
        <translation>La registrazione in %1 si è interrotta: %2. Quanto registrato fino ad allora viene conservato.</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Registrazione interrotta</translation>
    </message>
    <message>
        <source>Connecting to the camera…</source>
        <translation>Connessione alla fotocamera…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connessione a %1…</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Cartella foto</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Cartella video</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvato</translation>
    </message>
    <message>
        <source>REC %1 · %2</source>
        <translation>REC %1 · %2</translation>
    </message>
    <message>
        <source>The time-lapse video %1 holds %2 frames.</source>
        <translation>Il video time-lapse %1 contiene %2 fotogrammi.</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Filmati (*.mp4)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>Impossibile salvare questi file:</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Move the %1 files of this gallery to the trash?</source>
        <translation>Spostare i %1 file di questa galleria nel cestino?</translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:</source>
        <translation>Impossibile spostare questi file nel cestino:</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>Tutte le immagini (%1)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>Immagini JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>Immagini TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>Immagini BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <translation>%1 esiste già in %2.</translation>
    </message>
    <message>
        <source>Replace it with the gallery&apos;s file, skip this file, or keep both (the copy gets a new name)?</source>
        <translation>Sostituirlo con il file della galleria, saltare questo file o tenerli entrambi (la copia riceve un nuovo nome)?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Tieni entrambi</translation>
    </message>
    <message>
        <source>Do the same for the other files of the same names</source>
        <translation>Fare lo stesso per gli altri file con lo stesso nome</translation>
    </message>
    <message>
        <source>Save All Into Folder</source>
        <translation>Salva tutto in una cartella</translation>
    </message>
</context>
<context>
    <name>FocusStack</name>
    <message>
        <source>Picture %1 of the stack could not be read.</source>
        <translation>Impossibile leggere l&apos;immagine %1 della pila.</translation>
    </message>
    <message>
        <source>Picture %1 is %2 × %3 pixels and picture %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>L&apos;immagine %1 misura %2 × %3 pixel e l&apos;immagine %4 %5 × %6: le immagini di una pila di messa a fuoco devono avere tutte la stessa dimensione.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Una pila di messa a fuoco richiede almeno due immagini.</translation>
    </message>
    <message>
        <source>Picture %1 is too small to be fused.</source>
        <translation>L&apos;immagine %1 è troppo piccola per essere fusa.</translation>
    </message>
</context>
<context>
    <name>FocusStackCommand</name>
    <message>
        <source>--height-map needs the name of a picture to write.</source>
        <translation>--height-map richiede il nome dell&apos;immagine da scrivere.</translation>
    </message>
    <message>
        <source>Usage: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</source>
        <translation>Uso: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</translation>
    </message>
    <message>
        <source>Pictures that could not be aligned and were fused where they lay: %1.</source>
        <translation>Immagini che non è stato possibile allineare e sono state fuse così com&apos;erano: %1.</translation>
    </message>
</context>
<context>
    <name>FocusStackJob</name>
    <message>
        <source>%1 exists already: a fused picture never replaces a file.</source>
        <translation>%1 esiste già: un&apos;immagine fusa non sostituisce mai un file.</translation>
    </message>
    <message>
        <source>%1: the result can be written as a JPEG, PNG, BMP or TIFF file (.jpg, .png, .bmp, .tif).</source>
        <translation>%1: il risultato può essere scritto come file JPEG, PNG, BMP o TIFF (.jpg, .png, .bmp, .tif).</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>La cartella di %1 non esiste.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Una pila di messa a fuoco richiede almeno due immagini.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 non è un file immagine.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 non può essere letto come immagine.</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels and %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>%1 misura %2 × %3 pixel e %4 %5 × %6: le immagini di una pila di messa a fuoco devono avere tutte la stessa dimensione.</translation>
    </message>
    <message>
        <source>The height map needs a name of its own.</source>
        <translation>La mappa delle altezze ha bisogno di un nome proprio.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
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
        <translation>Il programma sposta la messa a fuoco della fotocamera a passi attraverso il campione e tiene un&apos;immagine a ogni passo.</translation>
    </message>
    <message>
        <source>Press Start, turn the focus wheel slowly through the whole specimen, then press Stop.</source>
        <translation>Premere Avvia, girare lentamente la rotella di messa a fuoco attraverso tutto il campione, poi premere Ferma.</translation>
    </message>
    <message>
        <source>Focus range</source>
        <translation>Intervallo di messa a fuoco</translation>
    </message>
    <message>
        <source>The whole range of the focus</source>
        <translation>Tutto l&apos;intervallo di messa a fuoco</translation>
    </message>
    <message>
        <source>From the near point to the far point</source>
        <translation>Dal punto vicino al punto lontano</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Messa a fuoco:</translation>
    </message>
    <message>
        <source>Set near point</source>
        <translation>Imposta punto vicino</translation>
    </message>
    <message>
        <source>Set far point</source>
        <translation>Imposta punto lontano</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Passi:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No camera delivers a picture.</source>
        <translation>Nessuna fotocamera fornisce un&apos;immagine.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>Near point: %1, far point: %2</source>
        <translation>Punto vicino: %1, punto lontano: %2</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>Immagini: %1</translation>
    </message>
    <message>
        <source>Fewer than two different frames were kept: turn the focus further through the specimen.</source>
        <translation>Sono state tenute meno di due immagini diverse: girare la messa a fuoco più a fondo attraverso il campione.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>Combining %1 frames into one sharp picture...</source>
        <translation>Unione di %1 immagini in un&apos;unica immagine nitida…</translation>
    </message>
    <message>
        <source>The frames were combined into one sharp picture.</source>
        <translation>Le immagini sono state unite in un&apos;unica immagine nitida.</translation>
    </message>
    <message>
        <source>The frames could not be combined.</source>
        <translation>Impossibile unire le immagini.</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Premere Esc per uscire dalla modalità a schermo intero</translation>
    </message>
</context>
<context>
    <name>GalleryCommands</name>
    <message>
        <source>Combine into one sharp picture...</source>
        <translation>Unisci in un&apos;unica immagine nitida…</translation>
    </message>
    <message>
        <source>Make time-lapse video...</source>
        <translation>Crea video time-lapse…</translation>
    </message>
    <message>
        <source>Select at least two photos of the same field, each sharp somewhere else.</source>
        <translation>Selezionare almeno due foto dello stesso campo, ognuna nitida in un punto diverso.</translation>
    </message>
    <message>
        <source>Combining %1 photos into one sharp picture...</source>
        <translation>Unione di %1 foto in un&apos;unica immagine nitida…</translation>
    </message>
    <message>
        <source>The sharp picture %1 was added to the gallery.</source>
        <translation>L&apos;immagine nitida %1 è stata aggiunta alla galleria.</translation>
    </message>
    <message>
        <source>Select at least two photos, or take a timed series first.</source>
        <translation>Selezionare almeno due foto, o scattare prima una serie temporizzata.</translation>
    </message>
    <message>
        <source>Making a time-lapse video of %1 photos...</source>
        <translation>Creazione di un video time-lapse di %1 foto…</translation>
    </message>
    <message>
        <source>The time-lapse video %1 was added to the gallery.</source>
        <translation>Il video time-lapse %1 è stato aggiunto alla galleria.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendere</translation>
    </message>
</context>
<context>
    <name>GalleryFiles</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 non si trova</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>The file cannot be found. Is its drive or network folder connected?</source>
        <translation>Il file non si trova. La sua unità o cartella di rete è collegata?</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>The photo folder &quot;%1&quot; cannot be used now; photos are saved in %2 until it can.</source>
        <translation>La cartella foto &quot;%1&quot; ora non è utilizzabile; le foto vengono salvate in %2 finché non lo sarà.</translation>
    </message>
    <message>
        <source>The video folder &quot;%1&quot; cannot be used now; videos are saved in %2 until it can.</source>
        <translation>La cartella video &quot;%1&quot; ora non è utilizzabile; i video vengono salvati in %2 finché non lo sarà.</translation>
    </message>
</context>
<context>
    <name>LiveFocusStack</name>
    <message>
        <source>This camera has no focus the program can set: turn the focus by hand and collect the frames as it changes.</source>
        <translation>Questa fotocamera non ha una messa a fuoco regolabile dal programma: ruotare la messa a fuoco a mano e raccogliere i fotogrammi mentre cambia.</translation>
    </message>
    <message>
        <source>The camera&apos;s automatic focus could not be turned off.</source>
        <translation>Impossibile disattivare la messa a fuoco automatica della fotocamera.</translation>
    </message>
    <message>
        <source>The camera did not move its focus to %1.</source>
        <translation>La fotocamera non ha spostato la messa a fuoco su %1.</translation>
    </message>
    <message>
        <source>No picture came from the camera while the focus was stepped.</source>
        <translation>Nessuna immagine è arrivata dalla fotocamera durante lo spostamento della messa a fuoco.</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Regola l&apos;ingrandimento</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimensione reale:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Ingrandimento corretto:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Usa l&apos;ingr. corretto per le misure</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Measured now:</source>
        <translation>Misurato ora:</translation>
    </message>
    <message>
        <source>µm per pixel:</source>
        <translation>µm per pixel:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MagnificationEdit</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Type a magnification from 1 to %1, such as 40 or 12.5.</source>
        <translation>Digitare un ingrandimento da 1 a %1, ad esempio 40 o 12.5.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Magnification:</source>
        <translation>Ingrandimento:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Nessun dispositivo rilevato. Collegare il microscopio direttamente a una porta USB del PC!</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Informazioni…</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>Kestrane Pro</source>
        <translation>Kestrane Pro</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Cartella foto</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Cartella video</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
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
        <translation>Manuale</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Mirino</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Camera controls...</source>
        <translation>Controlli della fotocamera…</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra di scala</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Adatta allungando</translation>
    </message>
    <message>
        <source>The manual %1 is not installed.</source>
        <translation>Il manuale %1 non è installato.</translation>
    </message>
    <message>
        <source>No program to show %1 was found.</source>
        <translation>Non è stato trovato alcun programma per mostrare %1.</translation>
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
        <translation>(non calibrato)</translation>
    </message>
</context>
<context>
    <name>MeasurementPanel</name>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Esporta CSV...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>TIFF for ImageJ...</source>
        <translation>TIFF per ImageJ…</translation>
    </message>
    <message>
        <source>The picture as a TIFF for ImageJ or as an OME-TIFF, which measuring programs open at its scale</source>
        <translation>L&apos;immagine come TIFF per ImageJ o come OME-TIFF, che i programmi di misura aprono nella sua scala</translation>
    </message>
    <message>
        <source>Report (PDF)...</source>
        <translation>Rapporto (PDF)…</translation>
    </message>
    <message>
        <source>Length (%1)</source>
        <translation>Lunghezza (%1)</translation>
    </message>
    <message>
        <source>Diameter D (%1)</source>
        <translation>Diametro D (%1)</translation>
    </message>
    <message>
        <source>Radius R (%1)</source>
        <translation>Raggio R (%1)</translation>
    </message>
    <message>
        <source>Circumference C (%1)</source>
        <translation>Circonferenza C (%1)</translation>
    </message>
    <message>
        <source>Area S (%1)</source>
        <translation>Area S (%1)</translation>
    </message>
    <message>
        <source>Angle (%1)</source>
        <translation>Angolo (%1)</translation>
    </message>
    <message>
        <source>Interior angle (%1)</source>
        <translation>Angolo interno (%1)</translation>
    </message>
    <message>
        <source>The length of a line; of a continuous line, the sum of its segments (Σ on the picture)</source>
        <translation>La lunghezza di una linea; per una linea continua, la somma dei suoi segmenti (Σ sull&apos;immagine)</translation>
    </message>
    <message>
        <source>D: the diameter of a circle</source>
        <translation>D: il diametro di un cerchio</translation>
    </message>
    <message>
        <source>R: the radius of a circle</source>
        <translation>R: il raggio di un cerchio</translation>
    </message>
    <message>
        <source>C: the circumference of a circle, 2πR</source>
        <translation>C: la circonferenza di un cerchio, 2πR</translation>
    </message>
    <message>
        <source>S: the area of a circle, πR², in the square of the unit</source>
        <translation>S: l&apos;area di un cerchio, πR², nel quadrato dell&apos;unità</translation>
    </message>
    <message>
        <source>The angle from the first arm to the second, counter-clockwise, 0 to 360°, as the picture shows it</source>
        <translation>L&apos;angolo dal primo lato al secondo, in senso antiorario, da 0 a 360°, come lo mostra l&apos;immagine</translation>
    </message>
    <message>
        <source>The angle between the two arms, 0 to 180°</source>
        <translation>L&apos;angolo tra i due lati, da 0 a 180°</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>The name given to the measurement; double-click to edit it</source>
        <translation>Il nome dato alla misura; fare doppio clic per modificarlo</translation>
    </message>
    <message>
        <source>The first point of the measurement, in pixels of the picture</source>
        <translation>Il primo punto della misura, in pixel dell&apos;immagine</translation>
    </message>
</context>
<context>
    <name>MeasurementReport</name>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Fotocamera: %1</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>non registrata nel file</translation>
    </message>
    <message>
        <source>Picture: %1 × %2 pixels</source>
        <translation>Immagine: %1 × %2 pixel</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Calibrazione: %1</translation>
    </message>
    <message>
        <source>Measurement report: %1</source>
        <translation>Rapporto di misura: %1</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cerchio (diametro)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cerchio (raggio)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linea spezzata</translation>
    </message>
    <message>
        <source>Magnification %1×, %2 µm per pixel</source>
        <translation>Ingrandimento %1×, %2 µm per pixel</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification, so values in %1 are nominal (≈), not measured.</source>
        <translation>Non calibrato: l&apos;immagine non ha ingrandimento, quindi i valori in %1 sono nominali (≈), non misurati.</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification; lengths are in pixels.</source>
        <translation>Non calibrato: l&apos;immagine non ha ingrandimento; le lunghezze sono in pixel.</translation>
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
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervallo (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Durata video (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Numero totale:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Acquisite:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>L&apos;ora di inizio deve essere successiva all&apos;ora attuale del sistema!</translation>
    </message>
    <message>
        <source>The video time must be at least one second!</source>
        <translation>La durata del video deve essere di almeno un secondo!</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Avvia subito</translation>
    </message>
    <message>
        <source>Start the series as soon as Start is pressed. Setting a start time turns this off.</source>
        <translation>La serie inizia appena si preme Avvia. Impostare un’ora di inizio disattiva questa opzione.</translation>
    </message>
    <message>
        <source>Recording video %1</source>
        <translation>Registrazione del video %1</translation>
    </message>
    <message>
        <source>First capture in %1</source>
        <translation>Prima acquisizione tra %1</translation>
    </message>
    <message>
        <source>%1 of %2 taken, next in %3</source>
        <translation>%1 di %2 acquisite, la prossima tra %3</translation>
    </message>
    <message>
        <source>%1 taken, next in %2</source>
        <translation>%1 acquisite, la prossima tra %2</translation>
    </message>
    <message>
        <source>Into one time-lapse video</source>
        <translation>In un unico video time-lapse</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Linea continua</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linea tratteggiata</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linea punteggiata</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Linea tratto-punto</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Linea tratto-punto-punto</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Spessore linea</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>The picture file is damaged or cut short.</source>
        <translation>Il file immagine è danneggiato o troncato.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>Impossibile leggere il file immagine.</translation>
    </message>
    <message>
        <source>The picture file is too large.</source>
        <translation>Il file immagine è troppo grande.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot take a new resolution without losing quality.</source>
        <translation>Questo tipo di file immagine non può ricevere una nuova risoluzione senza perdere qualità.</translation>
    </message>
    <message>
        <source>The picture file holds more than one picture.</source>
        <translation>Il file immagine contiene più di un&apos;immagine.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Rimuovi immagini</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Rimuovere davvero le foto selezionate?</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Impossibile scrivere il file %1: %2.</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Apri la cartella che lo contiene</translation>
    </message>
    <message>
        <source>Remove missing entries</source>
        <translation>Rimuovi le voci mancanti</translation>
    </message>
    <message>
        <source>The files of all entries can be found.</source>
        <translation>I file di tutte le voci sono presenti.</translation>
    </message>
    <message>
        <source>Entries whose files cannot be found: %1.
Is their drive or network folder connected?
Remove these entries from the gallery? The files themselves are not touched.</source>
        <translation>Voci i cui file non si trovano: %1.
La loro unità o cartella di rete è collegata?
Rimuovere queste voci dalla galleria? I file non vengono toccati.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Is its drive or network folder connected?</source>
        <translation>%1 non si trova. L&apos;unità o la cartella di rete è collegata?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found. Is its drive or network folder connected?</source>
        <translation>La cartella %1 non si trova. La sua unità o cartella di rete è collegata?</translation>
    </message>
    <message>
        <source>No program to show the folder %1 was found. Install a file manager, or open the folder yourself.</source>
        <translation>Nessun programma trovato per mostrare la cartella %1. Installare un file manager o aprire la cartella manualmente.</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>non è un&apos;immagine leggibile</translation>
    </message>
    <message>
        <source>its picture size cannot be read</source>
        <translation>non è possibile leggere le dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>the picture is too large to decode (%1 × %2 pixels)</source>
        <translation>l&apos;immagine è troppo grande da decodificare (%1 × %2 pixel)</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Servizio non disponibile</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>L&apos;oggetto QMediaPlayer non dispone di un servizio valido.
Verificare che i plugin multimediali siano installati.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Riproduzione bloccata</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Buffering %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Anteprima immagine</translation>
    </message>
    <message>
        <source>The picture %1 is too large to open (%2 × %3 pixels).</source>
        <translation>L&apos;immagine %1 è troppo grande da aprire (%2 × %3 pixel).</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Regola le dimensioni dell&apos;anteprima</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Mano libera</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Linea (qualsiasi angolo)</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linea spezzata</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cerchio (raggio)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cerchio (diametro)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Angolo (tre punti)</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Imposta ingrandimento</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Imposta l&apos;ingrandimento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Imposta l&apos;ingrandimento di acquisizione</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Azzera ingrandimento</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Azzera l&apos;ingrandimento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Azzera l&apos;ingrandimento di acquisizione</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Proprietà linea</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Colore linea</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Proprietà testo</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Scegli carattere</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Unità di misura</translation>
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
        <translation>pollice</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copia file</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Ingrandimento: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Inserire l&apos;ingrandimento esatto, altrimenti le misure non saranno corrette!

 Ingrandimento (1,00–9999,99):</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Ingrandimento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Ingrandimento di acquisizione</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>L&apos;immagine è stata modificata.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>The magnification could not be written into %1:
%2</source>
        <translation>Impossibile scrivere l&apos;ingrandimento in %1:
%2</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Impossibile salvare l&apos;immagine in %1:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>The drawings and measurements kept for %1 could not be restored:
%2

The file %3 is left as it is, and drawings made now are not saved over it.</source>
        <translation>Non è stato possibile ripristinare disegni e misure salvati per %1:
%2

Il file %3 resta com’è e i disegni fatti ora non vi verranno salvati sopra.</translation>
    </message>
    <message>
        <source>The drawings and measurements could not be kept beside %1:
%2</source>
        <translation>Non è stato possibile salvare disegni e misure accanto a %1:
%2</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra di scala</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Cancel drawing</source>
        <translation>Annulla il disegno</translation>
    </message>
    <message>
        <source>It is the photo shown, which is kept as it was taken.</source>
        <translation>È la foto mostrata, che viene conservata così com&apos;è stata scattata.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvato</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>It is the photo shown or the file that keeps its drawings.</source>
        <translation>È la foto mostrata o il file che ne conserva i disegni.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1:
%2</source>
        <translation>Non è stato possibile salvare le misure in %1:
%2</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Salva immagine…</translation>
    </message>
    <message>
        <source>Save a PNG image...</source>
        <translation>Salva immagine PNG…</translation>
    </message>
    <message>
        <source>Save a PDF image...</source>
        <translation>Salva come PDF…</translation>
    </message>
    <message>
        <source>Puts a scale bar on the picture (only for a picture with a magnification)</source>
        <translation>Aggiunge una barra di scala all&apos;immagine (solo per un&apos;immagine con ingrandimento)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ (*.tif *.tiff)</source>
        <translation>TIFF per ImageJ (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>OME-TIFF (*.ome.tif *.ome.tiff)</source>
        <translation>OME-TIFF (*.ome.tif *.ome.tiff)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ or OME-TIFF</source>
        <translation>TIFF per ImageJ o OME-TIFF</translation>
    </message>
    <message>
        <source>With the drawings and measurements</source>
        <translation>Con disegni e misure</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>Rapporto (PDF)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>Impossibile salvare il rapporto in %1:
%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file exists already</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Nessun nome di file</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>Il file non è aperto</translation>
    </message>
    <message>
        <source>The data could not be written</source>
        <translation>Impossibile scrivere i dati</translation>
    </message>
    <message>
        <source>A link to nothing</source>
        <translation>Un collegamento a nulla</translation>
    </message>
    <message>
        <source>A link to something that is not a file</source>
        <translation>Un collegamento a qualcosa che non è un file</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
</context>
<context>
    <name>ScaledTiff</name>
    <message>
        <source>The picture is empty.</source>
        <translation>L&apos;immagine è vuota.</translation>
    </message>
    <message>
        <source>The picture is too large for a TIFF file.</source>
        <translation>L&apos;immagine è troppo grande per un file TIFF.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings cannot be read</source>
        <translation>Impossibile leggere le impostazioni</translation>
    </message>
    <message>
        <source>The settings could not be written in full</source>
        <translation>Impossibile scrivere tutte le impostazioni</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Impossibile salvare le impostazioni in %1:
%2</translation>
    </message>
    <message>
        <source>%1 is running already; its window was brought to the front.</source>
        <translation>%1 è già in esecuzione; la sua finestra è stata portata in primo piano.</translation>
    </message>
</context>
<context>
    <name>TimeLapse</name>
    <message>
        <source>There are no photos to make a video of.</source>
        <translation>Non ci sono foto con cui fare un video.</translation>
    </message>
    <message>
        <source>The rate must lie above 0 and at most %1 frames per second.</source>
        <translation>La frequenza deve essere superiore a 0 e al massimo di %1 fotogrammi al secondo.</translation>
    </message>
    <message>
        <source>%1 exists already: a time-lapse video never replaces a file.</source>
        <translation>%1 esiste già: un video time-lapse non sostituisce mai un file.</translation>
    </message>
    <message>
        <source>%1: a time-lapse video is an .mp4 file.</source>
        <translation>%1: un video time-lapse è un file .mp4.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>La cartella di %1 non esiste.</translation>
    </message>
    <message>
        <source>The video %1 could not be started.</source>
        <translation>Impossibile avviare il video %1.</translation>
    </message>
    <message>
        <source>None of the photos could be read.</source>
        <translation>Nessuna delle foto è stata letta.</translation>
    </message>
</context>
<context>
    <name>TimeLapseDialog</name>
    <message>
        <source>Time-lapse video</source>
        <translation>Video time-lapse</translation>
    </message>
    <message>
        <source> frames per second</source>
        <translation> fotogrammi al secondo</translation>
    </message>
    <message>
        <source>Date and time of each photo</source>
        <translation>Data e ora di ogni foto</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>Barra di scala</translation>
    </message>
    <message>
        <source>Make video</source>
        <translation>Crea video</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Burnt in:</source>
        <translation>Impressi:</translation>
    </message>
    <message>
        <source>%1 photos: the video plays for %2 s.</source>
        <translation>%1 foto: il video dura %2 s.</translation>
    </message>
</context>
<context>
    <name>TimeLapseRecorder</name>
    <message>
        <source>The time-lapse video %1 could not be started.</source>
        <translation>Impossibile avviare il video time-lapse %1.</translation>
    </message>
</context>
</TS>
