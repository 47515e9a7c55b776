<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AnnotationSidecar</name>
    <message>
        <source>It holds more than %1 points.</source>
        <translation>Файл содержит больше %1 точек.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>Файл больше %1 МБ.</translation>
    </message>
    <message>
        <source>It is damaged (%1 at byte %2).</source>
        <translation>Файл повреждён (%1 в байте %2).</translation>
    </message>
    <message>
        <source>It is not a file of drawings and measurements.</source>
        <translation>Это не файл рисунков и измерений.</translation>
    </message>
    <message>
        <source>It is damaged (no version).</source>
        <translation>Файл повреждён (нет версии).</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version reads format %2).</source>
        <translation>Файл записан более новой версией программы (формат %1; эта версия читает формат %2).</translation>
    </message>
    <message>
        <source>It is nested more deeply than %1 levels.</source>
        <translation>Вложенность файла больше %1 уровней.</translation>
    </message>
    <message>
        <source>It is damaged (no picture size).</source>
        <translation>Файл повреждён (нет размера изображения).</translation>
    </message>
    <message>
        <source>It was made for a picture of %1 × %2 pixels; this one has %3 × %4.</source>
        <translation>Файл сделан для изображения %1 × %2 пикселей; у этого %3 × %4.</translation>
    </message>
    <message>
        <source>It is damaged (no list of items).</source>
        <translation>Файл повреждён (нет списка элементов).</translation>
    </message>
    <message>
        <source>It holds more than %1 items.</source>
        <translation>Файл содержит больше %1 элементов.</translation>
    </message>
    <message>
        <source>Its item %1 is damaged.</source>
        <translation>Элемент %1 файла повреждён.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The drawings cannot be kept: %1</source>
        <translation>Рисунки невозможно сохранить: %1</translation>
    </message>
    <message>
        <source>It holds more than %1 characters of text.</source>
        <translation>Файл содержит больше %1 символов текста.</translation>
    </message>
</context>
<context>
    <name>CalibrationBar</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Для измерений сначала
выполните калибровку или убедитесь,
что текущее увеличение подходит
для будущих снимков!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Сохранённое увеличение не найдено,
сначала выполните калибровку!</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Calibration “%1” made at %2 × %3, scaled to %4 × %5.</source>
        <translation>Калибровка «%1», сделанная при %2 × %3, пересчитана для %4 × %5.</translation>
    </message>
    <message>
        <source>Calibration “%1” for %2 × %3 in force.</source>
        <translation>Действует калибровка «%1» для %2 × %3.</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet: calibrate, or type the magnification.</source>
        <translation>Для этой камеры ещё нет калибровки «%1»: выполните калибровку или введите увеличение.</translation>
    </message>
    <message>
        <source>New Calibration...</source>
        <translation>Новая калибровка...</translation>
    </message>
    <message>
        <source>Rename Calibration...</source>
        <translation>Переименовать калибровку...</translation>
    </message>
    <message>
        <source>Delete Calibration</source>
        <translation>Удалить калибровку</translation>
    </message>
    <message>
        <source>Calibration “%1”, made at %2 × %3 and scaled to %4 × %5</source>
        <translation>Калибровка «%1», сделанная при %2 × %3 и пересчитанная для %4 × %5</translation>
    </message>
    <message>
        <source>Calibration “%1” at %2 × %3</source>
        <translation>Калибровка «%1» при %2 × %3</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet</source>
        <translation>Для этой камеры ещё нет калибровки «%1»</translation>
    </message>
    <message>
        <source>New Calibration</source>
        <translation>Новая калибровка</translation>
    </message>
    <message>
        <source>Name of the objective or zoom setting:</source>
        <translation>Название объектива или положения зума:</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Переименовать калибровку</translation>
    </message>
    <message>
        <source>Forget the calibration “%1” of every camera and size?</source>
        <translation>Забыть калибровку «%1» для всех камер и размеров?</translation>
    </message>
    <message>
        <source>“%1” cannot name a calibration: it is empty, too long or taken.</source>
        <translation>«%1» не может быть названием калибровки: пусто, слишком длинно или уже занято.</translation>
    </message>
</context>
<context>
    <name>CameraChoice</name>
    <message>
        <source>No supported microscope found. Other cameras found: %1. Choose one in Options ▸ Camera.</source>
        <translation>Поддерживаемый микроскоп не найден. Других камер: %1. Выберите в меню Параметры ▸ Камера.</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Компенсация встречной засветки</translation>
    </message>
    <message>
        <source>Automatic white balance</source>
        <translation>Автоматический баланс белого</translation>
    </message>
    <message>
        <source>White balance temperature</source>
        <translation>Цветовая температура баланса белого</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Частота электросети</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Режим экспозиции</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Время экспозиции</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Приоритет выдержки</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Приоритет диафрагмы</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>Камера отключена.</translation>
    </message>
    <message>
        <source>%1 cannot be changed now: it is read-only, or an automatic mode sets it.</source>
        <translation>Сейчас нельзя изменить «%1»: параметр доступен только для чтения или задаётся автоматическим режимом.</translation>
    </message>
    <message>
        <source>The camera is busy and did not change %1. Try again.</source>
        <translation>Камера занята и не изменила «%1». Повторите попытку.</translation>
    </message>
    <message>
        <source>The camera does not accept this value for %1.</source>
        <translation>Камера не принимает это значение для «%1».</translation>
    </message>
    <message>
        <source>The camera did not change %1 (%2).</source>
        <translation>Камера не изменила «%1» (%2).</translation>
    </message>
    <message>
        <source>The camera&apos;s controls cannot be reached (%1).</source>
        <translation>Настройки камеры недоступны (%1).</translation>
    </message>
</context>
<context>
    <name>CameraControlsWindow</name>
    <message>
        <source>Camera controls</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Сбросить к значениям по умолчанию</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Камера не подключена.</translation>
    </message>
    <message>
        <source>This camera reports no controls.</source>
        <translation>Эта камера не сообщает ни об одном параметре.</translation>
    </message>
</context>
<context>
    <name>CameraOptions</name>
    <message>
        <source>No camera found</source>
        <translation>Камеры не найдены</translation>
    </message>
    <message>
        <source>%1*%2 (%3 fps)</source>
        <translation>%1*%2 (%3 кадр/с)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 кадр/с</translation>
    </message>
</context>
<context>
    <name>CaptureActions</name>
    <message>
        <source>Camera %1 is in use by another program; trying again.</source>
        <translation>Камера %1 используется другой программой; повторная попытка.</translation>
    </message>
    <message>
        <source>Camera %1: permission denied — add the user to the video group.</source>
        <translation>Камера %1: доступ запрещён — добавьте пользователя в группу video.</translation>
    </message>
    <message>
        <source>Camera %1 is not ready yet; trying again.</source>
        <translation>Камера %1 ещё не готова; повторная попытка.</translation>
    </message>
    <message>
        <source>Camera %1 could not be opened; trying again.</source>
        <translation>Не удалось открыть камеру %1; повторная попытка.</translation>
    </message>
    <message>
        <source>The photo could not be saved to %1</source>
        <translation>Не удалось сохранить снимок в %1</translation>
    </message>
    <message>
        <source>The video could not be recorded to %1</source>
        <translation>Не удалось записать видео в %1</translation>
    </message>
    <message>
        <source>The video could not be written to %1</source>
        <translation>Не удалось записать видео в %1 (диск заполнен?)</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Выбор изображений</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 не импортирован: %2</translation>
    </message>
    <message>
        <source>The picture %1 could not be imported</source>
        <translation>Не удалось импортировать изображение %1</translation>
    </message>
    <message>
        <source>The recording into %1 stopped: %2. What was recorded until then is kept.</source>
        <translation>Запись в %1 остановлена: %2. Записанное до этого момента сохранено.</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Запись остановлена</translation>
    </message>
    <message>
        <source>Connecting to the camera…</source>
        <translation>Подключение к камере…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Подключение к %1…</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Папка снимков</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Папка видео</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>REC %1 · %2</source>
        <translation>ЗАП %1 · %2</translation>
    </message>
    <message>
        <source>The time-lapse video %1 holds %2 frames.</source>
        <translation>Замедленная съёмка %1 содержит кадров: %2.</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Фильмы (*.mp4)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>Не удалось сохранить эти файлы:</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Move the %1 files of this gallery to the trash?</source>
        <translation>Переместить файлы этой галереи (%1) в корзину?</translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:</source>
        <translation>Не удалось переместить эти файлы в корзину:</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>Все изображения (%1)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>Изображения JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>Изображения TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>Изображения BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <translation>%1 уже есть в %2.</translation>
    </message>
    <message>
        <source>Replace it with the gallery&apos;s file, skip this file, or keep both (the copy gets a new name)?</source>
        <translation>Заменить файлом из галереи, пропустить этот файл или сохранить оба (копия получит новое имя)?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Сохранить оба</translation>
    </message>
    <message>
        <source>Do the same for the other files of the same names</source>
        <translation>Так же поступить с остальными файлами с совпадающими именами</translation>
    </message>
    <message>
        <source>Save All Into Folder</source>
        <translation>Сохранить все в папку</translation>
    </message>
</context>
<context>
    <name>FocusStack</name>
    <message>
        <source>Picture %1 of the stack could not be read.</source>
        <translation>Не удалось прочитать снимок %1 из стопки.</translation>
    </message>
    <message>
        <source>Picture %1 is %2 × %3 pixels and picture %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>Снимок %1 имеет размер %2 × %3 пикселей, а снимок %4 — %5 × %6: все снимки стопки фокусировки должны быть одного размера.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Для стопки фокусировки нужно не менее двух снимков.</translation>
    </message>
    <message>
        <source>Picture %1 is too small to be fused.</source>
        <translation>Снимок %1 слишком мал для объединения.</translation>
    </message>
</context>
<context>
    <name>FocusStackCommand</name>
    <message>
        <source>--height-map needs the name of a picture to write.</source>
        <translation>Для --height-map нужно имя записываемого изображения.</translation>
    </message>
    <message>
        <source>Usage: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</source>
        <translation>Использование: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</translation>
    </message>
    <message>
        <source>Pictures that could not be aligned and were fused where they lay: %1.</source>
        <translation>Снимков, которые не удалось выровнять и которые объединены как есть: %1.</translation>
    </message>
</context>
<context>
    <name>FocusStackJob</name>
    <message>
        <source>%1 exists already: a fused picture never replaces a file.</source>
        <translation>%1 уже существует: объединённый снимок никогда не заменяет файл.</translation>
    </message>
    <message>
        <source>%1: the result can be written as a JPEG, PNG, BMP or TIFF file (.jpg, .png, .bmp, .tif).</source>
        <translation>%1: результат можно записать только в файл JPEG, PNG, BMP или TIFF (.jpg, .png, .bmp, .tif).</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Папка для %1 не существует.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Для стопки фокусировки нужно не менее двух снимков.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 не является файлом изображения.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 не удаётся прочитать как изображение.</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels and %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>%1 имеет размер %2 × %3 пикселей, а %4 — %5 × %6: все снимки стопки фокусировки должны быть одного размера.</translation>
    </message>
    <message>
        <source>The height map needs a name of its own.</source>
        <translation>Карте высот нужно собственное имя.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>FocusStackPanel</name>
    <message>
        <source>Focus stack</source>
        <translation>Стек фокусировки</translation>
    </message>
    <message>
        <source>The program steps the camera&apos;s focus through the specimen and keeps one frame at each step.</source>
        <translation>Программа пошагово смещает фокус камеры через образец и сохраняет по одному кадру на каждом шаге.</translation>
    </message>
    <message>
        <source>Press Start, turn the focus wheel slowly through the whole specimen, then press Stop.</source>
        <translation>Нажмите «Старт», медленно поверните колесо фокусировки через весь образец, затем нажмите «Стоп».</translation>
    </message>
    <message>
        <source>Focus range</source>
        <translation>Диапазон фокусировки</translation>
    </message>
    <message>
        <source>The whole range of the focus</source>
        <translation>Весь диапазон фокусировки</translation>
    </message>
    <message>
        <source>From the near point to the far point</source>
        <translation>От ближней точки до дальней</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Фокус:</translation>
    </message>
    <message>
        <source>Set near point</source>
        <translation>Задать ближнюю точку</translation>
    </message>
    <message>
        <source>Set far point</source>
        <translation>Задать дальнюю точку</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Шаги:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No camera delivers a picture.</source>
        <translation>Ни одна камера не передаёт изображение.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>не задана</translation>
    </message>
    <message>
        <source>Near point: %1, far point: %2</source>
        <translation>Ближняя точка: %1, дальняя точка: %2</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>Кадров: %1</translation>
    </message>
    <message>
        <source>Fewer than two different frames were kept: turn the focus further through the specimen.</source>
        <translation>Сохранено менее двух разных кадров: поверните фокус дальше через образец.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Combining %1 frames into one sharp picture...</source>
        <translation>Объединение %1 кадров в один резкий снимок…</translation>
    </message>
    <message>
        <source>The frames were combined into one sharp picture.</source>
        <translation>Кадры объединены в один резкий снимок.</translation>
    </message>
    <message>
        <source>The frames could not be combined.</source>
        <translation>Не удалось объединить кадры.</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Нажмите Esc, чтобы выйти из полноэкранного режима</translation>
    </message>
</context>
<context>
    <name>GalleryCommands</name>
    <message>
        <source>Combine into one sharp picture...</source>
        <translation>Объединить в один резкий снимок…</translation>
    </message>
    <message>
        <source>Make time-lapse video...</source>
        <translation>Создать замедленную съёмку…</translation>
    </message>
    <message>
        <source>Select at least two photos of the same field, each sharp somewhere else.</source>
        <translation>Выберите не менее двух снимков одного поля, резких в разных местах.</translation>
    </message>
    <message>
        <source>Combining %1 photos into one sharp picture...</source>
        <translation>Объединение %1 снимков в один резкий…</translation>
    </message>
    <message>
        <source>The sharp picture %1 was added to the gallery.</source>
        <translation>Резкий снимок %1 добавлен в галерею.</translation>
    </message>
    <message>
        <source>Select at least two photos, or take a timed series first.</source>
        <translation>Выберите не менее двух снимков или сначала снимите серию по таймеру.</translation>
    </message>
    <message>
        <source>Making a time-lapse video of %1 photos...</source>
        <translation>Создание замедленной съёмки из %1 снимков…</translation>
    </message>
    <message>
        <source>The time-lapse video %1 was added to the gallery.</source>
        <translation>Замедленная съёмка %1 добавлена в галерею.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
</context>
<context>
    <name>GalleryFiles</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 не является обычным файлом</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 не найден</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>The file cannot be found. Is its drive or network folder connected?</source>
        <translation>Файл не найден. Подключён ли его диск или сетевая папка?</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>The photo folder &quot;%1&quot; cannot be used now; photos are saved in %2 until it can.</source>
        <translation>Папка снимков «%1» сейчас недоступна; снимки сохраняются в %2, пока она не станет доступной.</translation>
    </message>
    <message>
        <source>The video folder &quot;%1&quot; cannot be used now; videos are saved in %2 until it can.</source>
        <translation>Папка видео «%1» сейчас недоступна; видео сохраняются в %2, пока она не станет доступной.</translation>
    </message>
</context>
<context>
    <name>LiveFocusStack</name>
    <message>
        <source>This camera has no focus the program can set: turn the focus by hand and collect the frames as it changes.</source>
        <translation>У этой камеры нет фокусировки, которой может управлять программа: вращайте фокус вручную и собирайте кадры по мере его изменения.</translation>
    </message>
    <message>
        <source>The camera&apos;s automatic focus could not be turned off.</source>
        <translation>Не удалось выключить автофокус камеры.</translation>
    </message>
    <message>
        <source>The camera did not move its focus to %1.</source>
        <translation>Камера не перевела фокус в положение %1.</translation>
    </message>
    <message>
        <source>No picture came from the camera while the focus was stepped.</source>
        <translation>Во время пошаговой фокусировки от камеры не поступило ни одного кадра.</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Единица:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Настройка увеличения</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Единица:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Реальный размер:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Скорректированное увеличение:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Использовать новое увеличение для измерений</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Measured now:</source>
        <translation>Измерено сейчас:</translation>
    </message>
    <message>
        <source>µm per pixel:</source>
        <translation>мкм на пиксель:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MagnificationEdit</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Type a magnification from 1 to %1, such as 40 or 12.5.</source>
        <translation>Введите увеличение от 1 до %1, например 40 или 12.5.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Magnification:</source>
        <translation>Увеличение:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Устройство не найдено. Подключите микроскоп напрямую к USB-порту компьютера!</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>О программе…</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>Kestrane Pro</source>
        <translation>Kestrane Pro</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Папка снимков</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Папка видео</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Руководство</translation>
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
        <translation>Файл</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Перекрестие</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Camera controls...</source>
        <translation>Настройки камеры…</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Масштабная линейка</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Растянуть по размеру</translation>
    </message>
    <message>
        <source>The manual %1 is not installed.</source>
        <translation>Руководство %1 не установлено.</translation>
    </message>
    <message>
        <source>No program to show %1 was found.</source>
        <translation>Не найдена программа для просмотра %1.</translation>
    </message>
    <message>
        <source>Focus stack...</source>
        <translation>Стек фокусировки…</translation>
    </message>
</context>
<context>
    <name>MeasureAbstract</name>
    <message>
        <source>(not calibrated)</source>
        <translation>(не откалибровано)</translation>
    </message>
</context>
<context>
    <name>MeasurementPanel</name>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Экспорт в CSV...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>TIFF for ImageJ...</source>
        <translation>TIFF для ImageJ…</translation>
    </message>
    <message>
        <source>The picture as a TIFF for ImageJ or as an OME-TIFF, which measuring programs open at its scale</source>
        <translation>Изображение в виде TIFF для ImageJ или OME-TIFF, которые программы измерений открывают в его масштабе</translation>
    </message>
    <message>
        <source>Report (PDF)...</source>
        <translation>Отчёт (PDF)…</translation>
    </message>
    <message>
        <source>Length (%1)</source>
        <translation>Длина (%1)</translation>
    </message>
    <message>
        <source>Diameter D (%1)</source>
        <translation>Диаметр D (%1)</translation>
    </message>
    <message>
        <source>Radius R (%1)</source>
        <translation>Радиус R (%1)</translation>
    </message>
    <message>
        <source>Circumference C (%1)</source>
        <translation>Длина окружности C (%1)</translation>
    </message>
    <message>
        <source>Area S (%1)</source>
        <translation>Площадь S (%1)</translation>
    </message>
    <message>
        <source>Angle (%1)</source>
        <translation>Угол (%1)</translation>
    </message>
    <message>
        <source>Interior angle (%1)</source>
        <translation>Внутренний угол (%1)</translation>
    </message>
    <message>
        <source>The length of a line; of a continuous line, the sum of its segments (Σ on the picture)</source>
        <translation>Длина линии; для непрерывной линии — сумма её отрезков (Σ на изображении)</translation>
    </message>
    <message>
        <source>D: the diameter of a circle</source>
        <translation>D: диаметр окружности</translation>
    </message>
    <message>
        <source>R: the radius of a circle</source>
        <translation>R: радиус окружности</translation>
    </message>
    <message>
        <source>C: the circumference of a circle, 2πR</source>
        <translation>C: длина окружности, 2πR</translation>
    </message>
    <message>
        <source>S: the area of a circle, πR², in the square of the unit</source>
        <translation>S: площадь круга, πR², в квадрате единицы</translation>
    </message>
    <message>
        <source>The angle from the first arm to the second, counter-clockwise, 0 to 360°, as the picture shows it</source>
        <translation>Угол от первой стороны ко второй против часовой стрелки, от 0 до 360°, как на изображении</translation>
    </message>
    <message>
        <source>The angle between the two arms, 0 to 180°</source>
        <translation>Угол между двумя сторонами, от 0 до 180°</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>The name given to the measurement; double-click to edit it</source>
        <translation>Название измерения; дважды щёлкните, чтобы изменить</translation>
    </message>
    <message>
        <source>The first point of the measurement, in pixels of the picture</source>
        <translation>Первая точка измерения, в пикселях изображения</translation>
    </message>
</context>
<context>
    <name>MeasurementReport</name>
    <message>
        <source>Date: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Камера: %1</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>не указана в файле</translation>
    </message>
    <message>
        <source>Picture: %1 × %2 pixels</source>
        <translation>Изображение: %1 × %2 пикселей</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Калибровка: %1</translation>
    </message>
    <message>
        <source>Measurement report: %1</source>
        <translation>Отчёт об измерениях: %1</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Окружность по диаметру</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Окружность по радиусу</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Ломаная линия</translation>
    </message>
    <message>
        <source>Magnification %1×, %2 µm per pixel</source>
        <translation>Увеличение %1×, %2 мкм на пиксель</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification, so values in %1 are nominal (≈), not measured.</source>
        <translation>Не откалибровано: у изображения нет увеличения, поэтому значения в %1 номинальные (≈), а не измеренные.</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification; lengths are in pixels.</source>
        <translation>Не откалибровано: у изображения нет увеличения; длины указаны в пикселях.</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Интервал (с):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Длительность видео (с):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Снято:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Время начала должно быть позже текущего системного времени!</translation>
    </message>
    <message>
        <source>The video time must be at least one second!</source>
        <translation>Длительность видео должна быть не меньше одной секунды!</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Начать сейчас</translation>
    </message>
    <message>
        <source>Start the series as soon as Start is pressed. Setting a start time turns this off.</source>
        <translation>Серия начинается сразу после нажатия «Старт». Если задать время начала, этот флажок снимается.</translation>
    </message>
    <message>
        <source>Recording video %1</source>
        <translation>Запись видео %1</translation>
    </message>
    <message>
        <source>First capture in %1</source>
        <translation>Первый снимок через %1</translation>
    </message>
    <message>
        <source>%1 of %2 taken, next in %3</source>
        <translation>Сделано %1 из %2, следующий через %3</translation>
    </message>
    <message>
        <source>%1 taken, next in %2</source>
        <translation>Сделано %1, следующий через %2</translation>
    </message>
    <message>
        <source>Into one time-lapse video</source>
        <translation>В одну замедленную съёмку</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Сплошная линия</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Штриховая линия</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Пунктирная линия</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Штрихпунктирная линия</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Штрихпунктирная с двумя точками</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Толщина линии</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>The picture file is damaged or cut short.</source>
        <translation>Файл изображения повреждён или обрезан.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>Не удаётся прочитать файл изображения.</translation>
    </message>
    <message>
        <source>The picture file is too large.</source>
        <translation>Файл изображения слишком велик.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot take a new resolution without losing quality.</source>
        <translation>Файлу изображения этого типа нельзя задать новое разрешение без потери качества.</translation>
    </message>
    <message>
        <source>The picture file holds more than one picture.</source>
        <translation>Файл изображения содержит более одного изображения.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Убрать изображения</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Убрать выбранные снимки?</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Не удаётся записать файл %1: %2.</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Открыть папку с файлом</translation>
    </message>
    <message>
        <source>Remove missing entries</source>
        <translation>Убрать отсутствующие записи</translation>
    </message>
    <message>
        <source>The files of all entries can be found.</source>
        <translation>Файлы всех записей на месте.</translation>
    </message>
    <message>
        <source>Entries whose files cannot be found: %1.
Is their drive or network folder connected?
Remove these entries from the gallery? The files themselves are not touched.</source>
        <translation>Записей, файлы которых не найдены: %1.
Подключён ли их диск или сетевая папка?
Убрать эти записи из галереи? Сами файлы не затрагиваются.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Is its drive or network folder connected?</source>
        <translation>%1 не найден. Подключён ли диск или сетевая папка?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found. Is its drive or network folder connected?</source>
        <translation>Папка %1 не найдена. Подключён ли её диск или сетевая папка?</translation>
    </message>
    <message>
        <source>No program to show the folder %1 was found. Install a file manager, or open the folder yourself.</source>
        <translation>Не найдена программа, которая может показать папку %1. Установите файловый менеджер или откройте папку самостоятельно.</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>это не изображение, которое можно прочитать</translation>
    </message>
    <message>
        <source>its picture size cannot be read</source>
        <translation>не удаётся прочитать размер изображения</translation>
    </message>
    <message>
        <source>the picture is too large to decode (%1 × %2 pixels)</source>
        <translation>изображение слишком велико для декодирования (%1 × %2 пикселей)</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Служба недоступна</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>У объекта QMediaPlayer нет действующей службы.
Проверьте, установлены ли модули мультимедиа.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Воспроизведение прервано</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Буферизация %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Просмотр изображения</translation>
    </message>
    <message>
        <source>The picture %1 is too large to open (%2 × %3 pixels).</source>
        <translation>Изображение %1 слишком велико (%2 × %3 пикселей).</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Масштаб просмотра</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>От руки</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Отрезок</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Ломаная линия</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Окружность по радиусу</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Окружность по диаметру</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Угол по трём точкам</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Задать увеличение</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Задать увеличение снимка</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Задать увеличение съёмки</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Сбросить увеличение</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Сбросить увеличение снимка</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Сбросить увеличение съёмки</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Свойства линии</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Цвет линии</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Свойства текста</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Выбрать шрифт</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Единицы измерения</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>пиксель</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Копировать файл</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Увеличение: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Введите точное увеличение, иначе измерения будут неверными!

 Увеличение (1,00–9999,99):</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Увеличение снимка</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Увеличение съёмки</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>Изображение изменено.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>мкм</translation>
    </message>
    <message>
        <source>The magnification could not be written into %1:
%2</source>
        <translation>Не удалось записать увеличение в %1:
%2</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Не удалось сохранить изображение в %1:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>The drawings and measurements kept for %1 could not be restored:
%2

The file %3 is left as it is, and drawings made now are not saved over it.</source>
        <translation>Не удалось восстановить рисунки и измерения, сохранённые для %1:
%2

Файл %3 оставлен как есть; нарисованное сейчас не будет записано поверх него.</translation>
    </message>
    <message>
        <source>The drawings and measurements could not be kept beside %1:
%2</source>
        <translation>Не удалось сохранить рисунки и измерения рядом с %1:
%2</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Масштабная линейка</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Cancel drawing</source>
        <translation>Отменить рисование</translation>
    </message>
    <message>
        <source>It is the photo shown, which is kept as it was taken.</source>
        <translation>Это показанная фотография, она сохраняется в том виде, в каком была снята.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>It is the photo shown or the file that keeps its drawings.</source>
        <translation>Это показанная фотография или файл, в котором хранятся её рисунки.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1:
%2</source>
        <translation>Не удалось сохранить измерения в %1:
%2</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Сохранить изображение…</translation>
    </message>
    <message>
        <source>Save a PNG image...</source>
        <translation>Сохранить изображение PNG…</translation>
    </message>
    <message>
        <source>Save a PDF image...</source>
        <translation>Сохранить в PDF…</translation>
    </message>
    <message>
        <source>Puts a scale bar on the picture (only for a picture with a magnification)</source>
        <translation>Добавляет масштабную линейку на изображение (только для изображения с увеличением)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ (*.tif *.tiff)</source>
        <translation>TIFF для ImageJ (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>OME-TIFF (*.ome.tif *.ome.tiff)</source>
        <translation>OME-TIFF (*.ome.tif *.ome.tiff)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ or OME-TIFF</source>
        <translation>TIFF для ImageJ или OME-TIFF</translation>
    </message>
    <message>
        <source>With the drawings and measurements</source>
        <translation>С рисунками и измерениями</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>Отчёт (PDF)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>Не удалось сохранить отчёт в %1:
%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка…</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file exists already</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Нет имени файла</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>Файл не открыт</translation>
    </message>
    <message>
        <source>The data could not be written</source>
        <translation>Не удалось записать данные</translation>
    </message>
    <message>
        <source>A link to nothing</source>
        <translation>Ссылка в никуда</translation>
    </message>
    <message>
        <source>A link to something that is not a file</source>
        <translation>Ссылка на то, что не является файлом</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
</context>
<context>
    <name>ScaledTiff</name>
    <message>
        <source>The picture is empty.</source>
        <translation>Изображение пустое.</translation>
    </message>
    <message>
        <source>The picture is too large for a TIFF file.</source>
        <translation>Изображение слишком велико для файла TIFF.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings cannot be read</source>
        <translation>Не удаётся прочитать настройки</translation>
    </message>
    <message>
        <source>The settings could not be written in full</source>
        <translation>Не удалось полностью записать настройки</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Не удалось сохранить настройки в %1:
%2</translation>
    </message>
    <message>
        <source>%1 is running already; its window was brought to the front.</source>
        <translation>%1 уже запущена; её окно выведено на передний план.</translation>
    </message>
</context>
<context>
    <name>TimeLapse</name>
    <message>
        <source>There are no photos to make a video of.</source>
        <translation>Нет снимков, из которых можно сделать видео.</translation>
    </message>
    <message>
        <source>The rate must lie above 0 and at most %1 frames per second.</source>
        <translation>Частота должна быть больше 0 и не более %1 кадров в секунду.</translation>
    </message>
    <message>
        <source>%1 exists already: a time-lapse video never replaces a file.</source>
        <translation>%1 уже существует: видео ускоренной съёмки никогда не заменяет файл.</translation>
    </message>
    <message>
        <source>%1: a time-lapse video is an .mp4 file.</source>
        <translation>%1: видео ускоренной съёмки сохраняется в файл .mp4.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Папка для %1 не существует.</translation>
    </message>
    <message>
        <source>The video %1 could not be started.</source>
        <translation>Не удалось начать запись видео %1.</translation>
    </message>
    <message>
        <source>None of the photos could be read.</source>
        <translation>Не удалось прочитать ни одного снимка.</translation>
    </message>
</context>
<context>
    <name>TimeLapseDialog</name>
    <message>
        <source>Time-lapse video</source>
        <translation>Замедленная съёмка</translation>
    </message>
    <message>
        <source> frames per second</source>
        <translation> кадров в секунду</translation>
    </message>
    <message>
        <source>Date and time of each photo</source>
        <translation>Дата и время каждого снимка</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>Масштабная линейка</translation>
    </message>
    <message>
        <source>Make video</source>
        <translation>Создать видео</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Частота:</translation>
    </message>
    <message>
        <source>Burnt in:</source>
        <translation>Впечатать:</translation>
    </message>
    <message>
        <source>%1 photos: the video plays for %2 s.</source>
        <translation>%1 снимков: видео длится %2 с.</translation>
    </message>
</context>
<context>
    <name>TimeLapseRecorder</name>
    <message>
        <source>The time-lapse video %1 could not be started.</source>
        <translation>Не удалось начать замедленную съёмку %1.</translation>
    </message>
</context>
</TS>
