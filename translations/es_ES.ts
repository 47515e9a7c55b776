<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnnotationSidecar</name>
    <message>
        <source>It holds more than %1 points.</source>
        <translation>El archivo contiene más de %1 puntos.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>El archivo supera los %1 MB.</translation>
    </message>
    <message>
        <source>It is damaged (%1 at byte %2).</source>
        <translation>El archivo está dañado (%1 en el byte %2).</translation>
    </message>
    <message>
        <source>It is not a file of drawings and measurements.</source>
        <translation>No es un archivo de dibujos y mediciones.</translation>
    </message>
    <message>
        <source>It is damaged (no version).</source>
        <translation>El archivo está dañado (sin versión).</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version reads format %2).</source>
        <translation>El archivo lo escribió una versión más reciente del programa (formato %1; esta versión lee el formato %2).</translation>
    </message>
    <message>
        <source>It is nested more deeply than %1 levels.</source>
        <translation>El archivo está anidado en más de %1 niveles.</translation>
    </message>
    <message>
        <source>It is damaged (no picture size).</source>
        <translation>El archivo está dañado (sin tamaño de imagen).</translation>
    </message>
    <message>
        <source>It was made for a picture of %1 × %2 pixels; this one has %3 × %4.</source>
        <translation>El archivo se hizo para una imagen de %1 × %2 píxeles; esta tiene %3 × %4.</translation>
    </message>
    <message>
        <source>It is damaged (no list of items).</source>
        <translation>El archivo está dañado (sin lista de elementos).</translation>
    </message>
    <message>
        <source>It holds more than %1 items.</source>
        <translation>El archivo contiene más de %1 elementos.</translation>
    </message>
    <message>
        <source>Its item %1 is damaged.</source>
        <translation>El elemento %1 del archivo está dañado.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The drawings cannot be kept: %1</source>
        <translation>No se pueden guardar los dibujos: %1</translation>
    </message>
    <message>
        <source>It holds more than %1 characters of text.</source>
        <translation>El archivo contiene más de %1 caracteres de texto.</translation>
    </message>
</context>
<context>
    <name>CalibrationBar</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Para medir, realice primero
una calibración o compruebe
que el aumento mostrado es el adecuado
para las fotos que va a tomar.</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>No hay ningún aumento guardado;
realice primero una calibración.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Calibration “%1” made at %2 × %3, scaled to %4 × %5.</source>
        <translation>Calibración «%1» hecha a %2 × %3, escalada a %4 × %5.</translation>
    </message>
    <message>
        <source>Calibration “%1” for %2 × %3 in force.</source>
        <translation>Calibración «%1» para %2 × %3 aplicada.</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet: calibrate, or type the magnification.</source>
        <translation>Aún no hay calibración «%1» para esta cámara: calibre o escriba el aumento.</translation>
    </message>
    <message>
        <source>New Calibration...</source>
        <translation>Nueva calibración...</translation>
    </message>
    <message>
        <source>Rename Calibration...</source>
        <translation>Cambiar nombre de la calibración...</translation>
    </message>
    <message>
        <source>Delete Calibration</source>
        <translation>Eliminar calibración</translation>
    </message>
    <message>
        <source>Calibration “%1”, made at %2 × %3 and scaled to %4 × %5</source>
        <translation>Calibración «%1», hecha a %2 × %3 y escalada a %4 × %5</translation>
    </message>
    <message>
        <source>Calibration “%1” at %2 × %3</source>
        <translation>Calibración «%1» a %2 × %3</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet</source>
        <translation>Aún no hay calibración «%1» para esta cámara</translation>
    </message>
    <message>
        <source>New Calibration</source>
        <translation>Nueva calibración</translation>
    </message>
    <message>
        <source>Name of the objective or zoom setting:</source>
        <translation>Nombre del objetivo o del ajuste de zoom:</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Cambiar nombre de la calibración</translation>
    </message>
    <message>
        <source>Forget the calibration “%1” of every camera and size?</source>
        <translation>¿Olvidar la calibración «%1» de todas las cámaras y tamaños?</translation>
    </message>
    <message>
        <source>“%1” cannot name a calibration: it is empty, too long or taken.</source>
        <translation>«%1» no puede nombrar una calibración: está vacío, es demasiado largo o ya existe.</translation>
    </message>
</context>
<context>
    <name>CameraChoice</name>
    <message>
        <source>No supported microscope found. Other cameras found: %1. Choose one in Options ▸ Camera.</source>
        <translation>No se encontró ningún microscopio compatible. Otras cámaras: %1. Elija una en Opciones ▸ Cámara.</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Compensación de contraluz</translation>
    </message>
    <message>
        <source>Automatic white balance</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>White balance temperature</source>
        <translation>Temperatura del balance de blancos</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Frecuencia de la red eléctrica</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Modo de exposición</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Prioridad de obturación</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Prioridad de apertura</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>La cámara se ha desconectado.</translation>
    </message>
    <message>
        <source>%1 cannot be changed now: it is read-only, or an automatic mode sets it.</source>
        <translation>%1 no se puede cambiar ahora: es de solo lectura o lo ajusta un modo automático.</translation>
    </message>
    <message>
        <source>The camera is busy and did not change %1. Try again.</source>
        <translation>La cámara está ocupada y no ha cambiado %1. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The camera does not accept this value for %1.</source>
        <translation>La cámara no acepta este valor para %1.</translation>
    </message>
    <message>
        <source>The camera did not change %1 (%2).</source>
        <translation>La cámara no ha cambiado %1 (%2).</translation>
    </message>
    <message>
        <source>The camera&apos;s controls cannot be reached (%1).</source>
        <translation>No se puede acceder a los controles de la cámara (%1).</translation>
    </message>
</context>
<context>
    <name>CameraControlsWindow</name>
    <message>
        <source>Camera controls</source>
        <translation>Controles de la cámara</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>No hay ninguna cámara conectada.</translation>
    </message>
    <message>
        <source>This camera reports no controls.</source>
        <translation>Esta cámara no informa de ningún control.</translation>
    </message>
</context>
<context>
    <name>CameraOptions</name>
    <message>
        <source>No camera found</source>
        <translation>No se ha encontrado ninguna cámara</translation>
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
        <translation>La cámara %1 está en uso por otro programa; se vuelve a intentar.</translation>
    </message>
    <message>
        <source>Camera %1: permission denied — add the user to the video group.</source>
        <translation>Cámara %1: permiso denegado; añada el usuario al grupo video.</translation>
    </message>
    <message>
        <source>Camera %1 is not ready yet; trying again.</source>
        <translation>La cámara %1 aún no está lista; se vuelve a intentar.</translation>
    </message>
    <message>
        <source>Camera %1 could not be opened; trying again.</source>
        <translation>No se pudo abrir la cámara %1; se vuelve a intentar.</translation>
    </message>
    <message>
        <source>The photo could not be saved to %1</source>
        <translation>No se pudo guardar la foto en %1</translation>
    </message>
    <message>
        <source>The video could not be recorded to %1</source>
        <translation>No se pudo grabar el vídeo en %1</translation>
    </message>
    <message>
        <source>The video could not be written to %1</source>
        <translation>No se pudo escribir el vídeo en %1 (¿disco lleno?)</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Seleccionar imágenes</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 no se importó: %2</translation>
    </message>
    <message>
        <source>The picture %1 could not be imported</source>
        <translation>No se pudo importar la imagen %1</translation>
    </message>
    <message>
        <source>The recording into %1 stopped: %2. What was recorded until then is kept.</source>
        <translation>La grabación en %1 se detuvo: %2. Se conserva lo grabado hasta ese momento.</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>Connecting to the camera…</source>
        <translation>Conectando con la cámara…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Carpeta de fotos</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Carpeta de vídeos</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>REC %1 · %2</source>
        <translation>REC %1 · %2</translation>
    </message>
    <message>
        <source>The time-lapse video %1 holds %2 frames.</source>
        <translation>El vídeo a intervalos %1 contiene %2 imágenes.</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Películas (*.mp4)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>No se pudieron guardar estos archivos:</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Move the %1 files of this gallery to the trash?</source>
        <translation>¿Mover los %1 archivos de esta galería a la papelera?</translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:</source>
        <translation>No se pudieron mover estos archivos a la papelera:</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>Todas las imágenes (%1)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>Imágenes JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>Imágenes TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>Imágenes BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <translation>%1 ya existe en %2.</translation>
    </message>
    <message>
        <source>Replace it with the gallery&apos;s file, skip this file, or keep both (the copy gets a new name)?</source>
        <translation>¿Reemplazarlo por el archivo de la galería, omitir este archivo o conservar ambos (la copia recibe un nombre nuevo)?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Do the same for the other files of the same names</source>
        <translation>Hacer lo mismo con los demás archivos del mismo nombre</translation>
    </message>
    <message>
        <source>Save All Into Folder</source>
        <translation>Guardar todo en una carpeta</translation>
    </message>
</context>
<context>
    <name>FocusStack</name>
    <message>
        <source>Picture %1 of the stack could not be read.</source>
        <translation>No se pudo leer la imagen %1 de la pila.</translation>
    </message>
    <message>
        <source>Picture %1 is %2 × %3 pixels and picture %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>La imagen %1 mide %2 × %3 píxeles y la imagen %4, %5 × %6: todas las imágenes de una pila de enfoque deben tener el mismo tamaño.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Una pila de enfoque necesita al menos dos imágenes.</translation>
    </message>
    <message>
        <source>Picture %1 is too small to be fused.</source>
        <translation>La imagen %1 es demasiado pequeña para fusionarla.</translation>
    </message>
</context>
<context>
    <name>FocusStackCommand</name>
    <message>
        <source>--height-map needs the name of a picture to write.</source>
        <translation>--height-map necesita el nombre de la imagen que se va a escribir.</translation>
    </message>
    <message>
        <source>Usage: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</source>
        <translation>Uso: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</translation>
    </message>
    <message>
        <source>Pictures that could not be aligned and were fused where they lay: %1.</source>
        <translation>Imágenes que no se pudieron alinear y se fusionaron tal como estaban: %1.</translation>
    </message>
</context>
<context>
    <name>FocusStackJob</name>
    <message>
        <source>%1 exists already: a fused picture never replaces a file.</source>
        <translation>%1 ya existe: una imagen fusionada nunca sustituye a un archivo.</translation>
    </message>
    <message>
        <source>%1: the result can be written as a JPEG, PNG, BMP or TIFF file (.jpg, .png, .bmp, .tif).</source>
        <translation>%1: el resultado puede guardarse como archivo JPEG, PNG, BMP o TIFF (.jpg, .png, .bmp, .tif).</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>La carpeta de %1 no existe.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Una pila de enfoque necesita al menos dos imágenes.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 no es un archivo de imagen.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 no se puede leer como imagen.</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels and %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>%1 mide %2 × %3 píxeles y %4, %5 × %6: todas las imágenes de una pila de enfoque deben tener el mismo tamaño.</translation>
    </message>
    <message>
        <source>The height map needs a name of its own.</source>
        <translation>El mapa de alturas necesita un nombre propio.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>FocusStackPanel</name>
    <message>
        <source>Focus stack</source>
        <translation>Apilado de enfoque</translation>
    </message>
    <message>
        <source>The program steps the camera&apos;s focus through the specimen and keeps one frame at each step.</source>
        <translation>El programa mueve el enfoque de la cámara paso a paso a través de la muestra y guarda una imagen en cada paso.</translation>
    </message>
    <message>
        <source>Press Start, turn the focus wheel slowly through the whole specimen, then press Stop.</source>
        <translation>Pulse Iniciar, gire lentamente la rueda de enfoque a través de toda la muestra y pulse Detener.</translation>
    </message>
    <message>
        <source>Focus range</source>
        <translation>Rango de enfoque</translation>
    </message>
    <message>
        <source>The whole range of the focus</source>
        <translation>Todo el rango de enfoque</translation>
    </message>
    <message>
        <source>From the near point to the far point</source>
        <translation>Del punto cercano al punto lejano</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Enfoque:</translation>
    </message>
    <message>
        <source>Set near point</source>
        <translation>Fijar punto cercano</translation>
    </message>
    <message>
        <source>Set far point</source>
        <translation>Fijar punto lejano</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Pasos:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No camera delivers a picture.</source>
        <translation>Ninguna cámara entrega imagen.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>sin fijar</translation>
    </message>
    <message>
        <source>Near point: %1, far point: %2</source>
        <translation>Punto cercano: %1, punto lejano: %2</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>Imágenes: %1</translation>
    </message>
    <message>
        <source>Fewer than two different frames were kept: turn the focus further through the specimen.</source>
        <translation>Se guardaron menos de dos imágenes distintas: gire el enfoque más a través de la muestra.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Combining %1 frames into one sharp picture...</source>
        <translation>Combinando %1 imágenes en una imagen nítida…</translation>
    </message>
    <message>
        <source>The frames were combined into one sharp picture.</source>
        <translation>Las imágenes se combinaron en una imagen nítida.</translation>
    </message>
    <message>
        <source>The frames could not be combined.</source>
        <translation>No se pudieron combinar las imágenes.</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Pulse Esc para salir de la pantalla completa</translation>
    </message>
</context>
<context>
    <name>GalleryCommands</name>
    <message>
        <source>Combine into one sharp picture...</source>
        <translation>Combinar en una imagen nítida…</translation>
    </message>
    <message>
        <source>Make time-lapse video...</source>
        <translation>Crear vídeo a intervalos…</translation>
    </message>
    <message>
        <source>Select at least two photos of the same field, each sharp somewhere else.</source>
        <translation>Seleccione al menos dos fotos del mismo campo, cada una nítida en otra zona.</translation>
    </message>
    <message>
        <source>Combining %1 photos into one sharp picture...</source>
        <translation>Combinando %1 fotos en una imagen nítida…</translation>
    </message>
    <message>
        <source>The sharp picture %1 was added to the gallery.</source>
        <translation>La imagen nítida %1 se añadió a la galería.</translation>
    </message>
    <message>
        <source>Select at least two photos, or take a timed series first.</source>
        <translation>Seleccione al menos dos fotos o tome antes una serie temporizada.</translation>
    </message>
    <message>
        <source>Making a time-lapse video of %1 photos...</source>
        <translation>Creando un vídeo a intervalos de %1 fotos…</translation>
    </message>
    <message>
        <source>The time-lapse video %1 was added to the gallery.</source>
        <translation>El vídeo a intervalos %1 se añadió a la galería.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere, por favor</translation>
    </message>
</context>
<context>
    <name>GalleryFiles</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>No se encuentra %1</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>The file cannot be found. Is its drive or network folder connected?</source>
        <translation>No se encuentra el archivo. ¿Está conectada su unidad o su carpeta de red?</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>The photo folder &quot;%1&quot; cannot be used now; photos are saved in %2 until it can.</source>
        <translation>La carpeta de fotos «%1» no se puede usar ahora; las fotos se guardan en %2 hasta que se pueda.</translation>
    </message>
    <message>
        <source>The video folder &quot;%1&quot; cannot be used now; videos are saved in %2 until it can.</source>
        <translation>La carpeta de vídeos «%1» no se puede usar ahora; los vídeos se guardan en %2 hasta que se pueda.</translation>
    </message>
</context>
<context>
    <name>LiveFocusStack</name>
    <message>
        <source>This camera has no focus the program can set: turn the focus by hand and collect the frames as it changes.</source>
        <translation>Esta cámara no tiene un enfoque que el programa pueda ajustar: gire el enfoque a mano y recoja las imágenes mientras cambia.</translation>
    </message>
    <message>
        <source>The camera&apos;s automatic focus could not be turned off.</source>
        <translation>No se pudo desactivar el enfoque automático de la cámara.</translation>
    </message>
    <message>
        <source>The camera did not move its focus to %1.</source>
        <translation>La cámara no movió el enfoque a %1.</translation>
    </message>
    <message>
        <source>No picture came from the camera while the focus was stepped.</source>
        <translation>No llegó ninguna imagen de la cámara mientras se movía el enfoque.</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Ajustar el aumento</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimensión real:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Aumento ajustado:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Usar el aumento ajustado para medir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Measured now:</source>
        <translation>Medida actual:</translation>
    </message>
    <message>
        <source>µm per pixel:</source>
        <translation>µm por píxel:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MagnificationEdit</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Type a magnification from 1 to %1, such as 40 or 12.5.</source>
        <translation>Escriba un aumento de 1 a %1, por ejemplo 40 o 12.5.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Magnification:</source>
        <translation>Aumento:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>No se ha detectado ningún dispositivo. Conecte el microscopio directamente a un puerto USB del PC.</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Acerca de…</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>Kestrane Pro</source>
        <translation>Kestrane Pro</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Carpeta de fotos</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Carpeta de vídeos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Retícula</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Camera controls...</source>
        <translation>Controles de la cámara…</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Estirar para ajustar</translation>
    </message>
    <message>
        <source>The manual %1 is not installed.</source>
        <translation>El manual %1 no está instalado.</translation>
    </message>
    <message>
        <source>No program to show %1 was found.</source>
        <translation>No se encontró ningún programa para mostrar %1.</translation>
    </message>
    <message>
        <source>Focus stack...</source>
        <translation>Apilado de enfoque…</translation>
    </message>
</context>
<context>
    <name>MeasureAbstract</name>
    <message>
        <source>(not calibrated)</source>
        <translation>(sin calibrar)</translation>
    </message>
</context>
<context>
    <name>MeasurementPanel</name>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>TIFF for ImageJ...</source>
        <translation>TIFF para ImageJ…</translation>
    </message>
    <message>
        <source>The picture as a TIFF for ImageJ or as an OME-TIFF, which measuring programs open at its scale</source>
        <translation>La imagen como TIFF para ImageJ o como OME-TIFF, que los programas de medición abren a su escala</translation>
    </message>
    <message>
        <source>Report (PDF)...</source>
        <translation>Informe (PDF)…</translation>
    </message>
    <message>
        <source>Length (%1)</source>
        <translation>Longitud (%1)</translation>
    </message>
    <message>
        <source>Diameter D (%1)</source>
        <translation>Diámetro D (%1)</translation>
    </message>
    <message>
        <source>Radius R (%1)</source>
        <translation>Radio R (%1)</translation>
    </message>
    <message>
        <source>Circumference C (%1)</source>
        <translation>Circunferencia C (%1)</translation>
    </message>
    <message>
        <source>Area S (%1)</source>
        <translation>Área S (%1)</translation>
    </message>
    <message>
        <source>Angle (%1)</source>
        <translation>Ángulo (%1)</translation>
    </message>
    <message>
        <source>Interior angle (%1)</source>
        <translation>Ángulo interior (%1)</translation>
    </message>
    <message>
        <source>The length of a line; of a continuous line, the sum of its segments (Σ on the picture)</source>
        <translation>La longitud de una línea; en una línea continua, la suma de sus segmentos (Σ en la imagen)</translation>
    </message>
    <message>
        <source>D: the diameter of a circle</source>
        <translation>D: el diámetro de un círculo</translation>
    </message>
    <message>
        <source>R: the radius of a circle</source>
        <translation>R: el radio de un círculo</translation>
    </message>
    <message>
        <source>C: the circumference of a circle, 2πR</source>
        <translation>C: la circunferencia de un círculo, 2πR</translation>
    </message>
    <message>
        <source>S: the area of a circle, πR², in the square of the unit</source>
        <translation>S: el área de un círculo, πR², en el cuadrado de la unidad</translation>
    </message>
    <message>
        <source>The angle from the first arm to the second, counter-clockwise, 0 to 360°, as the picture shows it</source>
        <translation>El ángulo del primer brazo al segundo, en sentido antihorario, de 0 a 360°, tal como lo muestra la imagen</translation>
    </message>
    <message>
        <source>The angle between the two arms, 0 to 180°</source>
        <translation>El ángulo entre los dos brazos, de 0 a 180°</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desviación típica</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>The name given to the measurement; double-click to edit it</source>
        <translation>El nombre dado a la medición; haga doble clic para editarlo</translation>
    </message>
    <message>
        <source>The first point of the measurement, in pixels of the picture</source>
        <translation>El primer punto de la medición, en píxeles de la imagen</translation>
    </message>
</context>
<context>
    <name>MeasurementReport</name>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Cámara: %1</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>no consta en el archivo</translation>
    </message>
    <message>
        <source>Picture: %1 × %2 pixels</source>
        <translation>Imagen: %1 × %2 píxeles</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Calibración: %1</translation>
    </message>
    <message>
        <source>Measurement report: %1</source>
        <translation>Informe de medición: %1</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Círculo (diámetro)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Círculo (radio)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Línea continua</translation>
    </message>
    <message>
        <source>Magnification %1×, %2 µm per pixel</source>
        <translation>Aumento %1×, %2 µm por píxel</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification, so values in %1 are nominal (≈), not measured.</source>
        <translation>Sin calibrar: la imagen no tiene aumento, así que los valores en %1 son nominales (≈), no medidos.</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification; lengths are in pixels.</source>
        <translation>Sin calibrar: la imagen no tiene aumento; las longitudes están en píxeles.</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervalo (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Duración del vídeo (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Número total:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Número capturado:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>La hora de inicio debe ser posterior a la hora actual del sistema.</translation>
    </message>
    <message>
        <source>The video time must be at least one second!</source>
        <translation>La duración del vídeo debe ser de al menos un segundo.</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Empezar ahora</translation>
    </message>
    <message>
        <source>Start the series as soon as Start is pressed. Setting a start time turns this off.</source>
        <translation>La serie empieza en cuanto se pulsa Iniciar. Al fijar una hora de inicio, esta opción se desactiva.</translation>
    </message>
    <message>
        <source>Recording video %1</source>
        <translation>Grabando el vídeo %1</translation>
    </message>
    <message>
        <source>First capture in %1</source>
        <translation>Primera captura en %1</translation>
    </message>
    <message>
        <source>%1 of %2 taken, next in %3</source>
        <translation>%1 de %2 tomadas, la siguiente en %3</translation>
    </message>
    <message>
        <source>%1 taken, next in %2</source>
        <translation>%1 tomadas, la siguiente en %2</translation>
    </message>
    <message>
        <source>Into one time-lapse video</source>
        <translation>En un solo vídeo a intervalos</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Línea continua</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Línea discontinua</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Línea de puntos</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Línea de raya y punto</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Línea de raya y dos puntos</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Grosor de línea</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>The picture file is damaged or cut short.</source>
        <translation>El archivo de imagen está dañado o incompleto.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>No se puede leer el archivo de imagen.</translation>
    </message>
    <message>
        <source>The picture file is too large.</source>
        <translation>El archivo de imagen es demasiado grande.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot take a new resolution without losing quality.</source>
        <translation>Este tipo de archivo de imagen no admite una nueva resolución sin perder calidad.</translation>
    </message>
    <message>
        <source>The picture file holds more than one picture.</source>
        <translation>El archivo de imagen contiene más de una imagen.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Quitar imágenes</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>¿Seguro que desea quitar las fotos seleccionadas?</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>No se puede escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Abrir la carpeta contenedora</translation>
    </message>
    <message>
        <source>Remove missing entries</source>
        <translation>Quitar las entradas que faltan</translation>
    </message>
    <message>
        <source>The files of all entries can be found.</source>
        <translation>Se encuentran los archivos de todas las entradas.</translation>
    </message>
    <message>
        <source>Entries whose files cannot be found: %1.
Is their drive or network folder connected?
Remove these entries from the gallery? The files themselves are not touched.</source>
        <translation>Entradas cuyos archivos no se encuentran: %1.
¿Está conectada su unidad o su carpeta de red?
¿Quitar estas entradas de la galería? Los archivos no se modifican.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Is its drive or network folder connected?</source>
        <translation>No se encuentra %1. ¿Está conectada su unidad o su carpeta de red?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found. Is its drive or network folder connected?</source>
        <translation>No se encuentra la carpeta %1. ¿Está conectada su unidad o su carpeta de red?</translation>
    </message>
    <message>
        <source>No program to show the folder %1 was found. Install a file manager, or open the folder yourself.</source>
        <translation>No se encontró ningún programa para mostrar la carpeta %1. Instale un gestor de archivos o abra la carpeta usted mismo.</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>no es una imagen legible</translation>
    </message>
    <message>
        <source>its picture size cannot be read</source>
        <translation>no se puede leer el tamaño de la imagen</translation>
    </message>
    <message>
        <source>the picture is too large to decode (%1 × %2 pixels)</source>
        <translation>la imagen es demasiado grande para decodificarla (%1 × %2 píxeles)</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Servicio no disponible</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>El objeto QMediaPlayer no tiene un servicio válido.
Compruebe que los complementos multimedia estén instalados.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Reproducción detenida</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Almacenando en búfer %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The picture %1 is too large to open (%2 × %3 pixels).</source>
        <translation>La imagen %1 es demasiado grande para abrirla (%2 × %3 píxeles).</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Ajustar el tamaño de la vista</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Mano alzada</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Línea (cualquier ángulo)</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Línea continua</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Círculo (radio)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Círculo (diámetro)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Ángulo (tres puntos)</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Establecer aumento</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Establecer el aumento de la imagen</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Establecer el aumento de captura</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Restablecer aumento</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Restablecer el aumento de la imagen</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Restablecer el aumento de captura</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propiedades de línea</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propiedades del texto</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Elegir fuente</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Unidades</translation>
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
        <translation>píxel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulgada</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar archivo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Aumento: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Introduzca el aumento exacto; de lo contrario, las medidas no serán correctas.

 Aumento (1,00–9999,99):</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Aumento de la imagen</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Aumento de captura</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>La imagen se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>The magnification could not be written into %1:
%2</source>
        <translation>No se pudo escribir el aumento en %1:
%2</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>No se pudo guardar la imagen en %1:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The drawings and measurements kept for %1 could not be restored:
%2

The file %3 is left as it is, and drawings made now are not saved over it.</source>
        <translation>No se pudieron restaurar los dibujos y mediciones guardados para %1:
%2

El archivo %3 se deja como está, y lo que se dibuje ahora no se guardará encima.</translation>
    </message>
    <message>
        <source>The drawings and measurements could not be kept beside %1:
%2</source>
        <translation>No se pudieron guardar los dibujos y mediciones junto a %1:
%2</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Cancel drawing</source>
        <translation>Cancelar el dibujo</translation>
    </message>
    <message>
        <source>It is the photo shown, which is kept as it was taken.</source>
        <translation>Es la foto mostrada, que se conserva tal como se tomó.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>It is the photo shown or the file that keeps its drawings.</source>
        <translation>Es la foto mostrada o el archivo que guarda sus dibujos.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1:
%2</source>
        <translation>No se pudieron guardar las mediciones en %1:
%2</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Save a PNG image...</source>
        <translation>Guardar imagen PNG…</translation>
    </message>
    <message>
        <source>Save a PDF image...</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>Puts a scale bar on the picture (only for a picture with a magnification)</source>
        <translation>Coloca una barra de escala en la imagen (solo en una imagen con aumento)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ (*.tif *.tiff)</source>
        <translation>TIFF para ImageJ (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>OME-TIFF (*.ome.tif *.ome.tiff)</source>
        <translation>OME-TIFF (*.ome.tif *.ome.tiff)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ or OME-TIFF</source>
        <translation>TIFF para ImageJ u OME-TIFF</translation>
    </message>
    <message>
        <source>With the drawings and measurements</source>
        <translation>Con los dibujos y las mediciones</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>Informe (PDF)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>No se pudo guardar el informe en %1:
%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file exists already</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Sin nombre de archivo</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>El archivo no está abierto</translation>
    </message>
    <message>
        <source>The data could not be written</source>
        <translation>No se pudieron escribir los datos</translation>
    </message>
    <message>
        <source>A link to nothing</source>
        <translation>Un enlace a nada</translation>
    </message>
    <message>
        <source>A link to something that is not a file</source>
        <translation>Un enlace a algo que no es un archivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
</context>
<context>
    <name>ScaledTiff</name>
    <message>
        <source>The picture is empty.</source>
        <translation>La imagen está vacía.</translation>
    </message>
    <message>
        <source>The picture is too large for a TIFF file.</source>
        <translation>La imagen es demasiado grande para un archivo TIFF.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings cannot be read</source>
        <translation>No se pueden leer los ajustes</translation>
    </message>
    <message>
        <source>The settings could not be written in full</source>
        <translation>No se pudieron escribir todos los ajustes</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>No se pudieron guardar los ajustes en %1:
%2</translation>
    </message>
    <message>
        <source>%1 is running already; its window was brought to the front.</source>
        <translation>%1 ya se está ejecutando; su ventana se ha traído al frente.</translation>
    </message>
</context>
<context>
    <name>TimeLapse</name>
    <message>
        <source>There are no photos to make a video of.</source>
        <translation>No hay fotos con las que hacer un vídeo.</translation>
    </message>
    <message>
        <source>The rate must lie above 0 and at most %1 frames per second.</source>
        <translation>La frecuencia debe ser mayor que 0 y como máximo de %1 imágenes por segundo.</translation>
    </message>
    <message>
        <source>%1 exists already: a time-lapse video never replaces a file.</source>
        <translation>%1 ya existe: un vídeo a intervalos nunca sustituye a un archivo.</translation>
    </message>
    <message>
        <source>%1: a time-lapse video is an .mp4 file.</source>
        <translation>%1: un vídeo a intervalos es un archivo .mp4.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>La carpeta de %1 no existe.</translation>
    </message>
    <message>
        <source>The video %1 could not be started.</source>
        <translation>No se pudo iniciar el vídeo %1.</translation>
    </message>
    <message>
        <source>None of the photos could be read.</source>
        <translation>No se pudo leer ninguna de las fotos.</translation>
    </message>
</context>
<context>
    <name>TimeLapseDialog</name>
    <message>
        <source>Time-lapse video</source>
        <translation>Vídeo a intervalos</translation>
    </message>
    <message>
        <source> frames per second</source>
        <translation> imágenes por segundo</translation>
    </message>
    <message>
        <source>Date and time of each photo</source>
        <translation>Fecha y hora de cada foto</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>Make video</source>
        <translation>Crear vídeo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Burnt in:</source>
        <translation>Incrustado:</translation>
    </message>
    <message>
        <source>%1 photos: the video plays for %2 s.</source>
        <translation>%1 fotos: el vídeo dura %2 s.</translation>
    </message>
</context>
<context>
    <name>TimeLapseRecorder</name>
    <message>
        <source>The time-lapse video %1 could not be started.</source>
        <translation>No se pudo iniciar el vídeo a intervalos %1.</translation>
    </message>
</context>
</TS>
