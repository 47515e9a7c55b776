<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AnnotationSidecar</name>
    <message>
        <source>It holds more than %1 points.</source>
        <translation>Plik zawiera ponad %1 punktów.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>Plik jest większy niż %1 MB.</translation>
    </message>
    <message>
        <source>It is damaged (%1 at byte %2).</source>
        <translation>Plik jest uszkodzony (%1 w bajcie %2).</translation>
    </message>
    <message>
        <source>It is not a file of drawings and measurements.</source>
        <translation>To nie jest plik rysunków i pomiarów.</translation>
    </message>
    <message>
        <source>It is damaged (no version).</source>
        <translation>Plik jest uszkodzony (brak wersji).</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version reads format %2).</source>
        <translation>Plik zapisała nowsza wersja programu (format %1; ta wersja czyta format %2).</translation>
    </message>
    <message>
        <source>It is nested more deeply than %1 levels.</source>
        <translation>Plik jest zagnieżdżony głębiej niż %1 poziomów.</translation>
    </message>
    <message>
        <source>It is damaged (no picture size).</source>
        <translation>Plik jest uszkodzony (brak rozmiaru obrazu).</translation>
    </message>
    <message>
        <source>It was made for a picture of %1 × %2 pixels; this one has %3 × %4.</source>
        <translation>Plik dotyczy obrazu %1 × %2 pikseli; ten ma %3 × %4.</translation>
    </message>
    <message>
        <source>It is damaged (no list of items).</source>
        <translation>Plik jest uszkodzony (brak listy elementów).</translation>
    </message>
    <message>
        <source>It holds more than %1 items.</source>
        <translation>Plik zawiera ponad %1 elementów.</translation>
    </message>
    <message>
        <source>Its item %1 is damaged.</source>
        <translation>Element %1 pliku jest uszkodzony.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The drawings cannot be kept: %1</source>
        <translation>Nie można zachować rysunków: %1</translation>
    </message>
    <message>
        <source>It holds more than %1 characters of text.</source>
        <translation>Plik zawiera ponad %1 znaków tekstu.</translation>
    </message>
</context>
<context>
    <name>CalibrationBar</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Aby mierzyć, najpierw wykonaj
kalibrację lub upewnij się,
że bieżące powiększenie jest właściwe
dla wykonywanych zdjęć!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Nie znaleziono zapisanego powiększenia,
najpierw wykonaj kalibrację!</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>Calibration “%1” made at %2 × %3, scaled to %4 × %5.</source>
        <translation>Kalibracja „%1” wykonana przy %2 × %3, przeskalowana do %4 × %5.</translation>
    </message>
    <message>
        <source>Calibration “%1” for %2 × %3 in force.</source>
        <translation>Obowiązuje kalibracja „%1” dla %2 × %3.</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet: calibrate, or type the magnification.</source>
        <translation>Brak jeszcze kalibracji „%1” dla tej kamery: skalibruj lub wpisz powiększenie.</translation>
    </message>
    <message>
        <source>New Calibration...</source>
        <translation>Nowa kalibracja...</translation>
    </message>
    <message>
        <source>Rename Calibration...</source>
        <translation>Zmień nazwę kalibracji...</translation>
    </message>
    <message>
        <source>Delete Calibration</source>
        <translation>Usuń kalibrację</translation>
    </message>
    <message>
        <source>Calibration “%1”, made at %2 × %3 and scaled to %4 × %5</source>
        <translation>Kalibracja „%1”, wykonana przy %2 × %3 i przeskalowana do %4 × %5</translation>
    </message>
    <message>
        <source>Calibration “%1” at %2 × %3</source>
        <translation>Kalibracja „%1” przy %2 × %3</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet</source>
        <translation>Brak jeszcze kalibracji „%1” dla tej kamery</translation>
    </message>
    <message>
        <source>New Calibration</source>
        <translation>Nowa kalibracja</translation>
    </message>
    <message>
        <source>Name of the objective or zoom setting:</source>
        <translation>Nazwa obiektywu lub ustawienia zoomu:</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Zmień nazwę kalibracji</translation>
    </message>
    <message>
        <source>Forget the calibration “%1” of every camera and size?</source>
        <translation>Zapomnieć kalibrację „%1” dla wszystkich kamer i rozmiarów?</translation>
    </message>
    <message>
        <source>“%1” cannot name a calibration: it is empty, too long or taken.</source>
        <translation>„%1” nie może być nazwą kalibracji: jest pusta, za długa lub zajęta.</translation>
    </message>
</context>
<context>
    <name>CameraChoice</name>
    <message>
        <source>No supported microscope found. Other cameras found: %1. Choose one in Options ▸ Camera.</source>
        <translation>Nie znaleziono obsługiwanego mikroskopu. Inne kamery: %1. Wybierz w menu Opcje ▸ Kamera.</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Wyostrzanie</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Wzmocnienie</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Kompensacja podświetlenia</translation>
    </message>
    <message>
        <source>Automatic white balance</source>
        <translation>Automatyczny balans bieli</translation>
    </message>
    <message>
        <source>White balance temperature</source>
        <translation>Temperatura balansu bieli</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Częstotliwość sieci</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Tryb ekspozycji</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Czas ekspozycji</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Automatyczna ostrość</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Preselekcja czasu</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Preselekcja przysłony</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>Kamera została odłączona.</translation>
    </message>
    <message>
        <source>%1 cannot be changed now: it is read-only, or an automatic mode sets it.</source>
        <translation>Nie można teraz zmienić ustawienia %1: jest tylko do odczytu lub ustawia je tryb automatyczny.</translation>
    </message>
    <message>
        <source>The camera is busy and did not change %1. Try again.</source>
        <translation>Kamera jest zajęta i nie zmieniła ustawienia %1. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The camera does not accept this value for %1.</source>
        <translation>Kamera nie akceptuje tej wartości dla ustawienia %1.</translation>
    </message>
    <message>
        <source>The camera did not change %1 (%2).</source>
        <translation>Kamera nie zmieniła ustawienia %1 (%2).</translation>
    </message>
    <message>
        <source>The camera&apos;s controls cannot be reached (%1).</source>
        <translation>Ustawienia kamery są niedostępne (%1).</translation>
    </message>
</context>
<context>
    <name>CameraControlsWindow</name>
    <message>
        <source>Camera controls</source>
        <translation>Ustawienia kamery</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Nie podłączono kamery.</translation>
    </message>
    <message>
        <source>This camera reports no controls.</source>
        <translation>Ta kamera nie udostępnia żadnych ustawień.</translation>
    </message>
</context>
<context>
    <name>CameraOptions</name>
    <message>
        <source>No camera found</source>
        <translation>Nie znaleziono kamery</translation>
    </message>
    <message>
        <source>%1*%2 (%3 fps)</source>
        <translation>%1*%2 (%3 kl./s)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 kl./s</translation>
    </message>
</context>
<context>
    <name>CaptureActions</name>
    <message>
        <source>Camera %1 is in use by another program; trying again.</source>
        <translation>Kamera %1 jest używana przez inny program; ponawianie próby.</translation>
    </message>
    <message>
        <source>Camera %1: permission denied — add the user to the video group.</source>
        <translation>Kamera %1: odmowa dostępu — dodaj użytkownika do grupy video.</translation>
    </message>
    <message>
        <source>Camera %1 is not ready yet; trying again.</source>
        <translation>Kamera %1 nie jest jeszcze gotowa; ponawianie próby.</translation>
    </message>
    <message>
        <source>Camera %1 could not be opened; trying again.</source>
        <translation>Nie udało się otworzyć kamery %1; ponawianie próby.</translation>
    </message>
    <message>
        <source>The photo could not be saved to %1</source>
        <translation>Nie udało się zapisać zdjęcia w %1</translation>
    </message>
    <message>
        <source>The video could not be recorded to %1</source>
        <translation>Nie udało się nagrać filmu w %1</translation>
    </message>
    <message>
        <source>The video could not be written to %1</source>
        <translation>Nie udało się zapisać filmu w %1 (pełny dysk?)</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Wybierz obrazy</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 nie został zaimportowany: %2</translation>
    </message>
    <message>
        <source>The picture %1 could not be imported</source>
        <translation>Nie udało się zaimportować obrazu %1</translation>
    </message>
    <message>
        <source>The recording into %1 stopped: %2. What was recorded until then is kept.</source>
        <translation>Nagrywanie do %1 zostało zatrzymane: %2. To, co nagrano do tej pory, zostaje zachowane.</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Nagrywanie zatrzymane</translation>
    </message>
    <message>
        <source>Connecting to the camera…</source>
        <translation>Łączenie z kamerą…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Łączenie z %1…</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Folder zdjęć</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Folder filmów</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>REC %1 · %2</source>
        <translation>REC %1 · %2</translation>
    </message>
    <message>
        <source>The time-lapse video %1 holds %2 frames.</source>
        <translation>Film poklatkowy %1 zawiera %2 klatek.</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Filmy (*.mp4)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>Nie można zapisać tych plików:</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystko</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Move the %1 files of this gallery to the trash?</source>
        <translation>Przenieść pliki tej galerii (%1) do kosza?</translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:</source>
        <translation>Nie można przenieść tych plików do kosza:</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>Wszystkie obrazy (%1)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>Obrazy JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>Obrazy TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>Obrazy BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <translation>%1 już istnieje w %2.</translation>
    </message>
    <message>
        <source>Replace it with the gallery&apos;s file, skip this file, or keep both (the copy gets a new name)?</source>
        <translation>Zastąpić go plikiem z galerii, pominąć ten plik czy zachować oba (kopia otrzyma nową nazwę)?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Zachowaj oba</translation>
    </message>
    <message>
        <source>Do the same for the other files of the same names</source>
        <translation>Zrób to samo z pozostałymi plikami o tych samych nazwach</translation>
    </message>
    <message>
        <source>Save All Into Folder</source>
        <translation>Zapisz wszystko w folderze</translation>
    </message>
</context>
<context>
    <name>FocusStack</name>
    <message>
        <source>Picture %1 of the stack could not be read.</source>
        <translation>Nie udało się odczytać obrazu %1 ze stosu.</translation>
    </message>
    <message>
        <source>Picture %1 is %2 × %3 pixels and picture %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>Obraz %1 ma %2 × %3 pikseli, a obraz %4 %5 × %6: wszystkie obrazy stosu ostrości muszą mieć ten sam rozmiar.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Stos ostrości wymaga co najmniej dwóch obrazów.</translation>
    </message>
    <message>
        <source>Picture %1 is too small to be fused.</source>
        <translation>Obraz %1 jest za mały, aby go scalić.</translation>
    </message>
</context>
<context>
    <name>FocusStackCommand</name>
    <message>
        <source>--height-map needs the name of a picture to write.</source>
        <translation>--height-map wymaga nazwy obrazu do zapisania.</translation>
    </message>
    <message>
        <source>Usage: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</source>
        <translation>Użycie: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</translation>
    </message>
    <message>
        <source>Pictures that could not be aligned and were fused where they lay: %1.</source>
        <translation>Obrazy, których nie udało się wyrównać i scalono je bez przesunięcia: %1.</translation>
    </message>
</context>
<context>
    <name>FocusStackJob</name>
    <message>
        <source>%1 exists already: a fused picture never replaces a file.</source>
        <translation>%1 już istnieje: scalony obraz nigdy nie zastępuje pliku.</translation>
    </message>
    <message>
        <source>%1: the result can be written as a JPEG, PNG, BMP or TIFF file (.jpg, .png, .bmp, .tif).</source>
        <translation>%1: wynik można zapisać jako plik JPEG, PNG, BMP lub TIFF (.jpg, .png, .bmp, .tif).</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Folder dla %1 nie istnieje.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Stos ostrości wymaga co najmniej dwóch obrazów.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 nie jest plikiem obrazu.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>Nie można odczytać %1 jako obrazu.</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels and %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>%1 ma %2 × %3 pikseli, a %4 %5 × %6: wszystkie obrazy stosu ostrości muszą mieć ten sam rozmiar.</translation>
    </message>
    <message>
        <source>The height map needs a name of its own.</source>
        <translation>Mapa wysokości potrzebuje własnej nazwy.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Nie udało się odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>FocusStackPanel</name>
    <message>
        <source>Focus stack</source>
        <translation>Stos ostrości</translation>
    </message>
    <message>
        <source>The program steps the camera&apos;s focus through the specimen and keeps one frame at each step.</source>
        <translation>Program przestawia ostrość kamery krok po kroku przez preparat i zachowuje jedną klatkę na każdym kroku.</translation>
    </message>
    <message>
        <source>Press Start, turn the focus wheel slowly through the whole specimen, then press Stop.</source>
        <translation>Naciśnij Start, powoli obróć pokrętło ostrości przez cały preparat, a potem naciśnij Stop.</translation>
    </message>
    <message>
        <source>Focus range</source>
        <translation>Zakres ostrości</translation>
    </message>
    <message>
        <source>The whole range of the focus</source>
        <translation>Cały zakres ostrości</translation>
    </message>
    <message>
        <source>From the near point to the far point</source>
        <translation>Od bliskiego do dalekiego punktu</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Ostrość:</translation>
    </message>
    <message>
        <source>Set near point</source>
        <translation>Ustaw bliski punkt</translation>
    </message>
    <message>
        <source>Set far point</source>
        <translation>Ustaw daleki punkt</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Kroki:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>No camera delivers a picture.</source>
        <translation>Żadna kamera nie dostarcza obrazu.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nie ustawiono</translation>
    </message>
    <message>
        <source>Near point: %1, far point: %2</source>
        <translation>Bliski punkt: %1, daleki punkt: %2</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>Klatki: %1</translation>
    </message>
    <message>
        <source>Fewer than two different frames were kept: turn the focus further through the specimen.</source>
        <translation>Zachowano mniej niż dwie różne klatki: obróć ostrość dalej przez preparat.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>Combining %1 frames into one sharp picture...</source>
        <translation>Łączenie %1 klatek w jeden ostry obraz…</translation>
    </message>
    <message>
        <source>The frames were combined into one sharp picture.</source>
        <translation>Klatki połączono w jeden ostry obraz.</translation>
    </message>
    <message>
        <source>The frames could not be combined.</source>
        <translation>Nie udało się połączyć klatek.</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Naciśnij Esc, aby wyjść z trybu pełnoekranowego</translation>
    </message>
</context>
<context>
    <name>GalleryCommands</name>
    <message>
        <source>Combine into one sharp picture...</source>
        <translation>Połącz w jeden ostry obraz…</translation>
    </message>
    <message>
        <source>Make time-lapse video...</source>
        <translation>Utwórz film poklatkowy…</translation>
    </message>
    <message>
        <source>Select at least two photos of the same field, each sharp somewhere else.</source>
        <translation>Zaznacz co najmniej dwa zdjęcia tego samego pola, każde ostre w innym miejscu.</translation>
    </message>
    <message>
        <source>Combining %1 photos into one sharp picture...</source>
        <translation>Łączenie %1 zdjęć w jeden ostry obraz…</translation>
    </message>
    <message>
        <source>The sharp picture %1 was added to the gallery.</source>
        <translation>Ostry obraz %1 dodano do galerii.</translation>
    </message>
    <message>
        <source>Select at least two photos, or take a timed series first.</source>
        <translation>Zaznacz co najmniej dwa zdjęcia lub najpierw wykonaj serię czasową.</translation>
    </message>
    <message>
        <source>Making a time-lapse video of %1 photos...</source>
        <translation>Tworzenie filmu poklatkowego z %1 zdjęć…</translation>
    </message>
    <message>
        <source>The time-lapse video %1 was added to the gallery.</source>
        <translation>Film poklatkowy %1 dodano do galerii.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Proszę czekać</translation>
    </message>
</context>
<context>
    <name>GalleryFiles</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>Nie można znaleźć %1</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>The file cannot be found. Is its drive or network folder connected?</source>
        <translation>Nie można znaleźć pliku. Czy jego dysk lub folder sieciowy jest podłączony?</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>The photo folder &quot;%1&quot; cannot be used now; photos are saved in %2 until it can.</source>
        <translation>Folderu zdjęć „%1” nie można teraz użyć; zdjęcia są zapisywane w %2, dopóki nie będzie dostępny.</translation>
    </message>
    <message>
        <source>The video folder &quot;%1&quot; cannot be used now; videos are saved in %2 until it can.</source>
        <translation>Folderu filmów „%1” nie można teraz użyć; filmy są zapisywane w %2, dopóki nie będzie dostępny.</translation>
    </message>
</context>
<context>
    <name>LiveFocusStack</name>
    <message>
        <source>This camera has no focus the program can set: turn the focus by hand and collect the frames as it changes.</source>
        <translation>Ta kamera nie ma ostrości, którą program może ustawić: kręć pokrętłem ostrości ręcznie i zbieraj klatki w miarę jej zmiany.</translation>
    </message>
    <message>
        <source>The camera&apos;s automatic focus could not be turned off.</source>
        <translation>Nie udało się wyłączyć autofokusa kamery.</translation>
    </message>
    <message>
        <source>The camera did not move its focus to %1.</source>
        <translation>Kamera nie przestawiła ostrości na %1.</translation>
    </message>
    <message>
        <source>No picture came from the camera while the focus was stepped.</source>
        <translation>Podczas przestawiania ostrości z kamery nie przyszła żadna klatka.</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Dostosuj powiększenie</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Rzeczywisty wymiar:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Skorygowane powiększenie:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Użyj skorygowanego powiększenia do pomiarów</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Measured now:</source>
        <translation>Zmierzono teraz:</translation>
    </message>
    <message>
        <source>µm per pixel:</source>
        <translation>µm na piksel:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>MagnificationEdit</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Type a magnification from 1 to %1, such as 40 or 12.5.</source>
        <translation>Wpisz powiększenie od 1 do %1, np. 40 lub 12.5.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Magnification:</source>
        <translation>Powiększenie:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuj…</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Nie wykryto urządzenia. Podłącz mikroskop bezpośrednio do portu USB komputera!</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>O programie…</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Kestrane Pro</source>
        <translation>Kestrane Pro</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Folder zdjęć</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Folder filmów</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Instrukcja</translation>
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
        <translation>Plik</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Godzina</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Krzyż celowniczy</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwytywanie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera controls...</source>
        <translation>Ustawienia kamery…</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Pasek skali</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Rozciągnij do wymiarów</translation>
    </message>
    <message>
        <source>The manual %1 is not installed.</source>
        <translation>Instrukcja %1 nie jest zainstalowana.</translation>
    </message>
    <message>
        <source>No program to show %1 was found.</source>
        <translation>Nie znaleziono programu do wyświetlenia %1.</translation>
    </message>
    <message>
        <source>Focus stack...</source>
        <translation>Stos ostrości…</translation>
    </message>
</context>
<context>
    <name>MeasureAbstract</name>
    <message>
        <source>(not calibrated)</source>
        <translation>(nieskalibrowane)</translation>
    </message>
</context>
<context>
    <name>MeasurementPanel</name>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Eksportuj CSV...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>TIFF for ImageJ...</source>
        <translation>TIFF dla ImageJ…</translation>
    </message>
    <message>
        <source>The picture as a TIFF for ImageJ or as an OME-TIFF, which measuring programs open at its scale</source>
        <translation>Obraz jako TIFF dla ImageJ lub OME-TIFF, które programy pomiarowe otwierają w jego skali</translation>
    </message>
    <message>
        <source>Report (PDF)...</source>
        <translation>Raport (PDF)…</translation>
    </message>
    <message>
        <source>Length (%1)</source>
        <translation>Długość (%1)</translation>
    </message>
    <message>
        <source>Diameter D (%1)</source>
        <translation>Średnica D (%1)</translation>
    </message>
    <message>
        <source>Radius R (%1)</source>
        <translation>Promień R (%1)</translation>
    </message>
    <message>
        <source>Circumference C (%1)</source>
        <translation>Obwód C (%1)</translation>
    </message>
    <message>
        <source>Area S (%1)</source>
        <translation>Pole S (%1)</translation>
    </message>
    <message>
        <source>Angle (%1)</source>
        <translation>Kąt (%1)</translation>
    </message>
    <message>
        <source>Interior angle (%1)</source>
        <translation>Kąt wewnętrzny (%1)</translation>
    </message>
    <message>
        <source>The length of a line; of a continuous line, the sum of its segments (Σ on the picture)</source>
        <translation>Długość linii; dla linii ciągłej suma jej odcinków (Σ na obrazie)</translation>
    </message>
    <message>
        <source>D: the diameter of a circle</source>
        <translation>D: średnica okręgu</translation>
    </message>
    <message>
        <source>R: the radius of a circle</source>
        <translation>R: promień okręgu</translation>
    </message>
    <message>
        <source>C: the circumference of a circle, 2πR</source>
        <translation>C: obwód okręgu, 2πR</translation>
    </message>
    <message>
        <source>S: the area of a circle, πR², in the square of the unit</source>
        <translation>S: pole koła, πR², w kwadracie jednostki</translation>
    </message>
    <message>
        <source>The angle from the first arm to the second, counter-clockwise, 0 to 360°, as the picture shows it</source>
        <translation>Kąt od pierwszego ramienia do drugiego, przeciwnie do ruchu wskazówek zegara, od 0 do 360°, jak na obrazie</translation>
    </message>
    <message>
        <source>The angle between the two arms, 0 to 180°</source>
        <translation>Kąt między dwoma ramionami, od 0 do 180°</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>The name given to the measurement; double-click to edit it</source>
        <translation>Nazwa pomiaru; kliknij dwukrotnie, aby ją edytować</translation>
    </message>
    <message>
        <source>The first point of the measurement, in pixels of the picture</source>
        <translation>Pierwszy punkt pomiaru, w pikselach obrazu</translation>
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
        <translation>Kamera: %1</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>nie zapisano w pliku</translation>
    </message>
    <message>
        <source>Picture: %1 × %2 pixels</source>
        <translation>Obraz: %1 × %2 pikseli</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Kalibracja: %1</translation>
    </message>
    <message>
        <source>Measurement report: %1</source>
        <translation>Raport z pomiarów: %1</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Okrąg (średnica)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Okrąg (promień)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linia łamana</translation>
    </message>
    <message>
        <source>Magnification %1×, %2 µm per pixel</source>
        <translation>Powiększenie %1×, %2 µm na piksel</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification, so values in %1 are nominal (≈), not measured.</source>
        <translation>Nieskalibrowane: obraz nie ma powiększenia, więc wartości w %1 są nominalne (≈), a nie zmierzone.</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification; lengths are in pixels.</source>
        <translation>Nieskalibrowane: obraz nie ma powiększenia; długości są w pikselach.</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Czas rozpoczęcia</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Odstęp (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Czas filmu (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Liczba łączna:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Wykonano:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Czas rozpoczęcia musi być późniejszy niż bieżący czas systemowy!</translation>
    </message>
    <message>
        <source>The video time must be at least one second!</source>
        <translation>Czas nagrania musi wynosić co najmniej jedną sekundę!</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Rozpocznij teraz</translation>
    </message>
    <message>
        <source>Start the series as soon as Start is pressed. Setting a start time turns this off.</source>
        <translation>Seria zaczyna się po naciśnięciu Start. Ustawienie godziny rozpoczęcia wyłącza tę opcję.</translation>
    </message>
    <message>
        <source>Recording video %1</source>
        <translation>Nagrywanie filmu %1</translation>
    </message>
    <message>
        <source>First capture in %1</source>
        <translation>Pierwsze ujęcie za %1</translation>
    </message>
    <message>
        <source>%1 of %2 taken, next in %3</source>
        <translation>Wykonano %1 z %2, następne za %3</translation>
    </message>
    <message>
        <source>%1 taken, next in %2</source>
        <translation>Wykonano %1, następne za %2</translation>
    </message>
    <message>
        <source>Into one time-lapse video</source>
        <translation>Do jednego filmu poklatkowego</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Linia ciągła</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linia kreskowa</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linia kropkowana</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Linia kreska-kropka</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Linia kreska-kropka-kropka</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Grubość linii</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>The picture file is damaged or cut short.</source>
        <translation>Plik obrazu jest uszkodzony lub niekompletny.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>Nie można odczytać pliku obrazu.</translation>
    </message>
    <message>
        <source>The picture file is too large.</source>
        <translation>Plik obrazu jest zbyt duży.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot take a new resolution without losing quality.</source>
        <translation>Temu rodzajowi pliku obrazu nie można nadać nowej rozdzielczości bez utraty jakości.</translation>
    </message>
    <message>
        <source>The picture file holds more than one picture.</source>
        <translation>Plik obrazu zawiera więcej niż jeden obraz.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystko</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Usuń obrazy</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Czy na pewno usunąć zaznaczone zdjęcia?</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Nie można zapisać pliku %1: %2.</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Otwórz folder nadrzędny</translation>
    </message>
    <message>
        <source>Remove missing entries</source>
        <translation>Usuń brakujące wpisy</translation>
    </message>
    <message>
        <source>The files of all entries can be found.</source>
        <translation>Pliki wszystkich wpisów są dostępne.</translation>
    </message>
    <message>
        <source>Entries whose files cannot be found: %1.
Is their drive or network folder connected?
Remove these entries from the gallery? The files themselves are not touched.</source>
        <translation>Wpisy, których plików nie można znaleźć: %1.
Czy ich dysk lub folder sieciowy jest podłączony?
Usunąć te wpisy z galerii? Same pliki pozostaną nietknięte.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Is its drive or network folder connected?</source>
        <translation>Nie można znaleźć %1. Czy dysk lub folder sieciowy jest podłączony?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found. Is its drive or network folder connected?</source>
        <translation>Nie można znaleźć folderu %1. Czy jego dysk lub folder sieciowy jest podłączony?</translation>
    </message>
    <message>
        <source>No program to show the folder %1 was found. Install a file manager, or open the folder yourself.</source>
        <translation>Nie znaleziono programu, który pokaże folder %1. Zainstaluj menedżer plików lub otwórz folder samodzielnie.</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>to nie jest obraz, który można odczytać</translation>
    </message>
    <message>
        <source>its picture size cannot be read</source>
        <translation>nie można odczytać rozmiaru obrazu</translation>
    </message>
    <message>
        <source>the picture is too large to decode (%1 × %2 pixels)</source>
        <translation>obraz jest zbyt duży, aby go zdekodować (%1 × %2 pikseli)</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Usługa niedostępna</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>Obiekt QMediaPlayer nie ma prawidłowej usługi.
Sprawdź, czy wtyczki multimediów są zainstalowane.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Odtwarzanie wstrzymane</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Buforowanie %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Podgląd obrazu</translation>
    </message>
    <message>
        <source>The picture %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Obraz %1 jest zbyt duży, aby go otworzyć (%2 × %3 pikseli).</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Dostosuj rozmiar podglądu</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Odręcznie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Odcinek</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linia łamana</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Okrąg (promień)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Okrąg (średnica)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Kąt (trzy punkty)</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Ustaw powiększenie</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Ustaw powiększenie obrazu</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Ustaw powiększenie przechwytywania</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Resetuj powiększenie</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Resetuj powiększenie obrazu</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Resetuj powiększenie przechwytywania</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Właściwości linii</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Właściwości tekstu</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Wybierz czcionkę</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Jednostki</translation>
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
        <translation>piksel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Kopiuj plik</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rysowanie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Powiększenie: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Wprowadź dokładne powiększenie, w przeciwnym razie pomiary będą błędne!

 Powiększenie (1,00–9999,99):</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Powiększenie obrazu</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Powiększenie przechwytywania</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>Obraz został zmieniony.
Czy zapisać zmiany?</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>The magnification could not be written into %1:
%2</source>
        <translation>Nie udało się zapisać powiększenia w %1:
%2</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Nie udało się zapisać obrazu w %1:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>The drawings and measurements kept for %1 could not be restored:
%2

The file %3 is left as it is, and drawings made now are not saved over it.</source>
        <translation>Nie udało się przywrócić rysunków i pomiarów zapisanych dla %1:
%2

Plik %3 pozostaje bez zmian, a to, co narysujesz teraz, nie zostanie w nim zapisane.</translation>
    </message>
    <message>
        <source>The drawings and measurements could not be kept beside %1:
%2</source>
        <translation>Nie udało się zapisać rysunków i pomiarów obok %1:
%2</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Pasek skali</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Cancel drawing</source>
        <translation>Anuluj rysowanie</translation>
    </message>
    <message>
        <source>It is the photo shown, which is kept as it was taken.</source>
        <translation>To wyświetlane zdjęcie, które pozostaje takie, jakie zostało zrobione.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>It is the photo shown or the file that keeps its drawings.</source>
        <translation>To wyświetlane zdjęcie lub plik przechowujący jego rysunki.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1:
%2</source>
        <translation>Nie udało się zapisać pomiarów w %1:
%2</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Zapisz obraz…</translation>
    </message>
    <message>
        <source>Save a PNG image...</source>
        <translation>Zapisz obraz PNG…</translation>
    </message>
    <message>
        <source>Save a PDF image...</source>
        <translation>Zapisz jako PDF…</translation>
    </message>
    <message>
        <source>Puts a scale bar on the picture (only for a picture with a magnification)</source>
        <translation>Umieszcza podziałkę na obrazie (tylko dla obrazu z powiększeniem)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ (*.tif *.tiff)</source>
        <translation>TIFF dla ImageJ (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>OME-TIFF (*.ome.tif *.ome.tiff)</source>
        <translation>OME-TIFF (*.ome.tif *.ome.tiff)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ or OME-TIFF</source>
        <translation>TIFF dla ImageJ lub OME-TIFF</translation>
    </message>
    <message>
        <source>With the drawings and measurements</source>
        <translation>Z rysunkami i pomiarami</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>Raport (PDF)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>Nie udało się zapisać raportu w %1:
%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie…</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file exists already</source>
        <translation>Plik już istnieje</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Brak nazwy pliku</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>Plik nie jest otwarty</translation>
    </message>
    <message>
        <source>The data could not be written</source>
        <translation>Nie udało się zapisać danych</translation>
    </message>
    <message>
        <source>A link to nothing</source>
        <translation>Dowiązanie do niczego</translation>
    </message>
    <message>
        <source>A link to something that is not a file</source>
        <translation>Dowiązanie do czegoś, co nie jest plikiem</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
</context>
<context>
    <name>ScaledTiff</name>
    <message>
        <source>The picture is empty.</source>
        <translation>Obraz jest pusty.</translation>
    </message>
    <message>
        <source>The picture is too large for a TIFF file.</source>
        <translation>Obraz jest za duży na plik TIFF.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings cannot be read</source>
        <translation>Nie można odczytać ustawień</translation>
    </message>
    <message>
        <source>The settings could not be written in full</source>
        <translation>Nie udało się zapisać wszystkich ustawień</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Nie udało się zapisać ustawień w %1:
%2</translation>
    </message>
    <message>
        <source>%1 is running already; its window was brought to the front.</source>
        <translation>%1 już działa; jego okno zostało przeniesione na wierzch.</translation>
    </message>
</context>
<context>
    <name>TimeLapse</name>
    <message>
        <source>There are no photos to make a video of.</source>
        <translation>Brak zdjęć, z których można zrobić film.</translation>
    </message>
    <message>
        <source>The rate must lie above 0 and at most %1 frames per second.</source>
        <translation>Liczba klatek musi być większa od 0 i wynosić najwyżej %1 klatek na sekundę.</translation>
    </message>
    <message>
        <source>%1 exists already: a time-lapse video never replaces a file.</source>
        <translation>%1 już istnieje: film poklatkowy nigdy nie zastępuje pliku.</translation>
    </message>
    <message>
        <source>%1: a time-lapse video is an .mp4 file.</source>
        <translation>%1: film poklatkowy jest plikiem .mp4.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Folder dla %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The video %1 could not be started.</source>
        <translation>Nie udało się rozpocząć filmu %1.</translation>
    </message>
    <message>
        <source>None of the photos could be read.</source>
        <translation>Nie udało się odczytać żadnego ze zdjęć.</translation>
    </message>
</context>
<context>
    <name>TimeLapseDialog</name>
    <message>
        <source>Time-lapse video</source>
        <translation>Film poklatkowy</translation>
    </message>
    <message>
        <source> frames per second</source>
        <translation> klatek na sekundę</translation>
    </message>
    <message>
        <source>Date and time of each photo</source>
        <translation>Data i godzina każdego zdjęcia</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>Pasek skali</translation>
    </message>
    <message>
        <source>Make video</source>
        <translation>Utwórz film</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Szybkość:</translation>
    </message>
    <message>
        <source>Burnt in:</source>
        <translation>Wtopione:</translation>
    </message>
    <message>
        <source>%1 photos: the video plays for %2 s.</source>
        <translation>%1 zdjęć: film trwa %2 s.</translation>
    </message>
</context>
<context>
    <name>TimeLapseRecorder</name>
    <message>
        <source>The time-lapse video %1 could not be started.</source>
        <translation>Nie udało się rozpocząć filmu poklatkowego %1.</translation>
    </message>
</context>
</TS>
