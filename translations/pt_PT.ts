<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AnnotationSidecar</name>
    <message>
        <source>It holds more than %1 points.</source>
        <translation>O ficheiro contém mais de %1 pontos.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>O ficheiro tem mais de %1 MB.</translation>
    </message>
    <message>
        <source>It is damaged (%1 at byte %2).</source>
        <translation>O ficheiro está danificado (%1 no byte %2).</translation>
    </message>
    <message>
        <source>It is not a file of drawings and measurements.</source>
        <translation>Não é um ficheiro de desenhos e medições.</translation>
    </message>
    <message>
        <source>It is damaged (no version).</source>
        <translation>O ficheiro está danificado (sem versão).</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version reads format %2).</source>
        <translation>O ficheiro foi escrito por uma versão mais recente do programa (formato %1; esta versão lê o formato %2).</translation>
    </message>
    <message>
        <source>It is nested more deeply than %1 levels.</source>
        <translation>O ficheiro está aninhado em mais de %1 níveis.</translation>
    </message>
    <message>
        <source>It is damaged (no picture size).</source>
        <translation>O ficheiro está danificado (sem tamanho de imagem).</translation>
    </message>
    <message>
        <source>It was made for a picture of %1 × %2 pixels; this one has %3 × %4.</source>
        <translation>O ficheiro foi feito para uma imagem de %1 × %2 píxeis; esta tem %3 × %4.</translation>
    </message>
    <message>
        <source>It is damaged (no list of items).</source>
        <translation>O ficheiro está danificado (sem lista de elementos).</translation>
    </message>
    <message>
        <source>It holds more than %1 items.</source>
        <translation>O ficheiro contém mais de %1 elementos.</translation>
    </message>
    <message>
        <source>Its item %1 is damaged.</source>
        <translation>O elemento %1 do ficheiro está danificado.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>The drawings cannot be kept: %1</source>
        <translation>Não é possível guardar os desenhos: %1</translation>
    </message>
    <message>
        <source>It holds more than %1 characters of text.</source>
        <translation>O ficheiro contém mais de %1 caracteres de texto.</translation>
    </message>
</context>
<context>
    <name>CalibrationBar</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Para medir, faça primeiro
a calibração ou confirme
que a ampliação apresentada é adequada
para as fotografias a tirar!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Nenhuma ampliação guardada,
faça primeiro a calibração!</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinida</translation>
    </message>
    <message>
        <source>Calibration “%1” made at %2 × %3, scaled to %4 × %5.</source>
        <translation>Calibração «%1» feita a %2 × %3, escalada para %4 × %5.</translation>
    </message>
    <message>
        <source>Calibration “%1” for %2 × %3 in force.</source>
        <translation>Calibração «%1» para %2 × %3 em vigor.</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet: calibrate, or type the magnification.</source>
        <translation>Ainda não há calibração «%1» para esta câmara: calibre ou escreva a ampliação.</translation>
    </message>
    <message>
        <source>New Calibration...</source>
        <translation>Nova calibração...</translation>
    </message>
    <message>
        <source>Rename Calibration...</source>
        <translation>Mudar o nome da calibração...</translation>
    </message>
    <message>
        <source>Delete Calibration</source>
        <translation>Eliminar calibração</translation>
    </message>
    <message>
        <source>Calibration “%1”, made at %2 × %3 and scaled to %4 × %5</source>
        <translation>Calibração «%1», feita a %2 × %3 e escalada para %4 × %5</translation>
    </message>
    <message>
        <source>Calibration “%1” at %2 × %3</source>
        <translation>Calibração «%1» a %2 × %3</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet</source>
        <translation>Ainda não há calibração «%1» para esta câmara</translation>
    </message>
    <message>
        <source>New Calibration</source>
        <translation>Nova calibração</translation>
    </message>
    <message>
        <source>Name of the objective or zoom setting:</source>
        <translation>Nome da objetiva ou da posição de zoom:</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Mudar o nome da calibração</translation>
    </message>
    <message>
        <source>Forget the calibration “%1” of every camera and size?</source>
        <translation>Esquecer a calibração «%1» de todas as câmaras e tamanhos?</translation>
    </message>
    <message>
        <source>“%1” cannot name a calibration: it is empty, too long or taken.</source>
        <translation>«%1» não pode ser o nome de uma calibração: está vazio, é demasiado longo ou já existe.</translation>
    </message>
</context>
<context>
    <name>CameraChoice</name>
    <message>
        <source>No supported microscope found. Other cameras found: %1. Choose one in Options ▸ Camera.</source>
        <translation>Nenhum microscópio suportado encontrado. Outras câmaras: %1. Escolha em Opções ▸ Câmara.</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Compensação de contraluz</translation>
    </message>
    <message>
        <source>Automatic white balance</source>
        <translation>Equilíbrio de brancos automático</translation>
    </message>
    <message>
        <source>White balance temperature</source>
        <translation>Temperatura do equilíbrio de brancos</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Frequência da rede elétrica</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Modo de exposição</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Tempo de exposição</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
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
        <translation>Prioridade ao obturador</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Prioridade à abertura</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>A câmara foi desligada.</translation>
    </message>
    <message>
        <source>%1 cannot be changed now: it is read-only, or an automatic mode sets it.</source>
        <translation>Não é possível alterar %1 agora: é só de leitura ou é definido por um modo automático.</translation>
    </message>
    <message>
        <source>The camera is busy and did not change %1. Try again.</source>
        <translation>A câmara está ocupada e não alterou %1. Tente novamente.</translation>
    </message>
    <message>
        <source>The camera does not accept this value for %1.</source>
        <translation>A câmara não aceita este valor para %1.</translation>
    </message>
    <message>
        <source>The camera did not change %1 (%2).</source>
        <translation>A câmara não alterou %1 (%2).</translation>
    </message>
    <message>
        <source>The camera&apos;s controls cannot be reached (%1).</source>
        <translation>Não é possível aceder aos controlos da câmara (%1).</translation>
    </message>
</context>
<context>
    <name>CameraControlsWindow</name>
    <message>
        <source>Camera controls</source>
        <translation>Controlos da câmara</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Repor as predefinições</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Nenhuma câmara ligada.</translation>
    </message>
    <message>
        <source>This camera reports no controls.</source>
        <translation>Esta câmara não indica nenhum controlo.</translation>
    </message>
</context>
<context>
    <name>CameraOptions</name>
    <message>
        <source>No camera found</source>
        <translation>Nenhuma câmara encontrada</translation>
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
        <translation>A câmara %1 está a ser usada por outro programa; a tentar novamente.</translation>
    </message>
    <message>
        <source>Camera %1: permission denied — add the user to the video group.</source>
        <translation>Câmara %1: permissão negada — adicione o utilizador ao grupo video.</translation>
    </message>
    <message>
        <source>Camera %1 is not ready yet; trying again.</source>
        <translation>A câmara %1 ainda não está pronta; a tentar novamente.</translation>
    </message>
    <message>
        <source>Camera %1 could not be opened; trying again.</source>
        <translation>Não foi possível abrir a câmara %1; a tentar novamente.</translation>
    </message>
    <message>
        <source>The photo could not be saved to %1</source>
        <translation>Não foi possível guardar a fotografia em %1</translation>
    </message>
    <message>
        <source>The video could not be recorded to %1</source>
        <translation>Não foi possível gravar o vídeo em %1</translation>
    </message>
    <message>
        <source>The video could not be written to %1</source>
        <translation>Não foi possível escrever o vídeo em %1 (disco cheio?)</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Selecionar imagens</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 não foi importado: %2</translation>
    </message>
    <message>
        <source>The picture %1 could not be imported</source>
        <translation>Não foi possível importar a imagem %1</translation>
    </message>
    <message>
        <source>The recording into %1 stopped: %2. What was recorded until then is kept.</source>
        <translation>A gravação em %1 parou: %2. O que foi gravado até então é mantido.</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Gravação interrompida</translation>
    </message>
    <message>
        <source>Connecting to the camera…</source>
        <translation>A ligar à câmara…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>A ligar a %1…</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Pasta das fotografias</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Pasta dos vídeos</translation>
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
        <translation>O vídeo em time-lapse %1 contém %2 imagens.</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Filmes (*.mp4)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>Não foi possível guardar estes ficheiros:</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar tudo</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>Move the %1 files of this gallery to the trash?</source>
        <translation>Mover os %1 ficheiros desta galeria para o lixo?</translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:</source>
        <translation>Não foi possível mover estes ficheiros para o lixo:</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>Todas as imagens (%1)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>Imagens JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>Imagens TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>Imagens BMP (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <translation>%1 já existe em %2.</translation>
    </message>
    <message>
        <source>Replace it with the gallery&apos;s file, skip this file, or keep both (the copy gets a new name)?</source>
        <translation>Substituí-lo pelo ficheiro da galeria, ignorar este ficheiro ou manter ambos (a cópia recebe um nome novo)?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Manter ambos</translation>
    </message>
    <message>
        <source>Do the same for the other files of the same names</source>
        <translation>Fazer o mesmo com os outros ficheiros com o mesmo nome</translation>
    </message>
    <message>
        <source>Save All Into Folder</source>
        <translation>Guardar tudo numa pasta</translation>
    </message>
</context>
<context>
    <name>FocusStack</name>
    <message>
        <source>Picture %1 of the stack could not be read.</source>
        <translation>Não foi possível ler a imagem %1 da pilha.</translation>
    </message>
    <message>
        <source>Picture %1 is %2 × %3 pixels and picture %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>A imagem %1 tem %2 × %3 píxeis e a imagem %4 %5 × %6: as imagens de uma pilha de focagem têm de ter todas o mesmo tamanho.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Uma pilha de focagem precisa de pelo menos duas imagens.</translation>
    </message>
    <message>
        <source>Picture %1 is too small to be fused.</source>
        <translation>A imagem %1 é demasiado pequena para ser fundida.</translation>
    </message>
</context>
<context>
    <name>FocusStackCommand</name>
    <message>
        <source>--height-map needs the name of a picture to write.</source>
        <translation>--height-map precisa do nome da imagem a escrever.</translation>
    </message>
    <message>
        <source>Usage: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</source>
        <translation>Utilização: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</translation>
    </message>
    <message>
        <source>Pictures that could not be aligned and were fused where they lay: %1.</source>
        <translation>Imagens que não foi possível alinhar e foram fundidas tal como estavam: %1.</translation>
    </message>
</context>
<context>
    <name>FocusStackJob</name>
    <message>
        <source>%1 exists already: a fused picture never replaces a file.</source>
        <translation>%1 já existe: uma imagem fundida nunca substitui um ficheiro.</translation>
    </message>
    <message>
        <source>%1: the result can be written as a JPEG, PNG, BMP or TIFF file (.jpg, .png, .bmp, .tif).</source>
        <translation>%1: o resultado pode ser escrito como ficheiro JPEG, PNG, BMP ou TIFF (.jpg, .png, .bmp, .tif).</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>A pasta de %1 não existe.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>Uma pilha de focagem precisa de pelo menos duas imagens.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 não é um ficheiro de imagem.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 não pode ser lido como imagem.</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels and %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>%1 tem %2 × %3 píxeis e %4 %5 × %6: as imagens de uma pilha de focagem têm de ter todas o mesmo tamanho.</translation>
    </message>
    <message>
        <source>The height map needs a name of its own.</source>
        <translation>O mapa de alturas precisa de um nome próprio.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível escrever %1: %2</translation>
    </message>
</context>
<context>
    <name>FocusStackPanel</name>
    <message>
        <source>Focus stack</source>
        <translation>Empilhamento de focagem</translation>
    </message>
    <message>
        <source>The program steps the camera&apos;s focus through the specimen and keeps one frame at each step.</source>
        <translation>O programa move a focagem da câmara passo a passo através da amostra e guarda uma imagem em cada passo.</translation>
    </message>
    <message>
        <source>Press Start, turn the focus wheel slowly through the whole specimen, then press Stop.</source>
        <translation>Prima Iniciar, rode lentamente a roda de focagem através de toda a amostra e prima Parar.</translation>
    </message>
    <message>
        <source>Focus range</source>
        <translation>Intervalo de focagem</translation>
    </message>
    <message>
        <source>The whole range of the focus</source>
        <translation>Todo o intervalo de focagem</translation>
    </message>
    <message>
        <source>From the near point to the far point</source>
        <translation>Do ponto próximo ao ponto distante</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Focagem:</translation>
    </message>
    <message>
        <source>Set near point</source>
        <translation>Definir ponto próximo</translation>
    </message>
    <message>
        <source>Set far point</source>
        <translation>Definir ponto distante</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Passos:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No camera delivers a picture.</source>
        <translation>Nenhuma câmara fornece imagem.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>não definido</translation>
    </message>
    <message>
        <source>Near point: %1, far point: %2</source>
        <translation>Ponto próximo: %1, ponto distante: %2</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>Imagens: %1</translation>
    </message>
    <message>
        <source>Fewer than two different frames were kept: turn the focus further through the specimen.</source>
        <translation>Foram guardadas menos de duas imagens diferentes: rode a focagem mais através da amostra.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Combining %1 frames into one sharp picture...</source>
        <translation>A combinar %1 imagens numa imagem nítida…</translation>
    </message>
    <message>
        <source>The frames were combined into one sharp picture.</source>
        <translation>As imagens foram combinadas numa imagem nítida.</translation>
    </message>
    <message>
        <source>The frames could not be combined.</source>
        <translation>Não foi possível combinar as imagens.</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Prima Esc para sair do ecrã inteiro</translation>
    </message>
</context>
<context>
    <name>GalleryCommands</name>
    <message>
        <source>Combine into one sharp picture...</source>
        <translation>Combinar numa imagem nítida…</translation>
    </message>
    <message>
        <source>Make time-lapse video...</source>
        <translation>Criar vídeo em time-lapse…</translation>
    </message>
    <message>
        <source>Select at least two photos of the same field, each sharp somewhere else.</source>
        <translation>Selecione pelo menos duas fotografias do mesmo campo, cada uma nítida noutro ponto.</translation>
    </message>
    <message>
        <source>Combining %1 photos into one sharp picture...</source>
        <translation>A combinar %1 fotografias numa imagem nítida…</translation>
    </message>
    <message>
        <source>The sharp picture %1 was added to the gallery.</source>
        <translation>A imagem nítida %1 foi adicionada à galeria.</translation>
    </message>
    <message>
        <source>Select at least two photos, or take a timed series first.</source>
        <translation>Selecione pelo menos duas fotografias ou faça primeiro uma série temporizada.</translation>
    </message>
    <message>
        <source>Making a time-lapse video of %1 photos...</source>
        <translation>A criar um vídeo em time-lapse de %1 fotografias…</translation>
    </message>
    <message>
        <source>The time-lapse video %1 was added to the gallery.</source>
        <translation>O vídeo em time-lapse %1 foi adicionado à galeria.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Aguarde</translation>
    </message>
</context>
<context>
    <name>GalleryFiles</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um ficheiro normal</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 não foi encontrado</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>The file cannot be found. Is its drive or network folder connected?</source>
        <translation>O ficheiro não foi encontrado. A unidade ou pasta de rede está ligada?</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>The photo folder &quot;%1&quot; cannot be used now; photos are saved in %2 until it can.</source>
        <translation>A pasta das fotografias &quot;%1&quot; não pode ser usada agora; as fotografias são guardadas em %2 até que possa.</translation>
    </message>
    <message>
        <source>The video folder &quot;%1&quot; cannot be used now; videos are saved in %2 until it can.</source>
        <translation>A pasta dos vídeos &quot;%1&quot; não pode ser usada agora; os vídeos são guardados em %2 até que possa.</translation>
    </message>
</context>
<context>
    <name>LiveFocusStack</name>
    <message>
        <source>This camera has no focus the program can set: turn the focus by hand and collect the frames as it changes.</source>
        <translation>Esta câmara não tem uma focagem que o programa possa ajustar: rode a focagem à mão e recolha as imagens enquanto ela muda.</translation>
    </message>
    <message>
        <source>The camera&apos;s automatic focus could not be turned off.</source>
        <translation>Não foi possível desligar a focagem automática da câmara.</translation>
    </message>
    <message>
        <source>The camera did not move its focus to %1.</source>
        <translation>A câmara não moveu a focagem para %1.</translation>
    </message>
    <message>
        <source>No picture came from the camera while the focus was stepped.</source>
        <translation>Não chegou nenhuma imagem da câmara enquanto a focagem era movida.</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Ajustar a ampliação</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimensão real:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Ampliação ajustada:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Usar a ampliação ajustada para medir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Measured now:</source>
        <translation>Medido agora:</translation>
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
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Type a magnification from 1 to %1, such as 40 or 12.5.</source>
        <translation>Escreva uma ampliação de 1 a %1, por exemplo 40 ou 12.5.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Magnification:</source>
        <translation>Ampliação:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>Nenhum dispositivo detetado. Ligue o microscópio diretamente a uma porta USB do computador!</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Sobre…</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>Kestrane Pro</source>
        <translation>Kestrane Pro</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Pasta das fotografias</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Pasta dos vídeos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografia</translation>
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
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Camera controls...</source>
        <translation>Controlos da câmara…</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Esticar para ajustar</translation>
    </message>
    <message>
        <source>The manual %1 is not installed.</source>
        <translation>O manual %1 não está instalado.</translation>
    </message>
    <message>
        <source>No program to show %1 was found.</source>
        <translation>Não foi encontrado nenhum programa para mostrar %1.</translation>
    </message>
    <message>
        <source>Focus stack...</source>
        <translation>Empilhamento de focagem…</translation>
    </message>
</context>
<context>
    <name>MeasureAbstract</name>
    <message>
        <source>(not calibrated)</source>
        <translation>(não calibrado)</translation>
    </message>
</context>
<context>
    <name>MeasurementPanel</name>
    <message>
        <source>Measurements</source>
        <translation>Medições</translation>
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
        <translation>Posição</translation>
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
        <translation>A imagem como TIFF para ImageJ ou como OME-TIFF, que os programas de medição abrem à sua escala</translation>
    </message>
    <message>
        <source>Report (PDF)...</source>
        <translation>Relatório (PDF)…</translation>
    </message>
    <message>
        <source>Length (%1)</source>
        <translation>Comprimento (%1)</translation>
    </message>
    <message>
        <source>Diameter D (%1)</source>
        <translation>Diâmetro D (%1)</translation>
    </message>
    <message>
        <source>Radius R (%1)</source>
        <translation>Raio R (%1)</translation>
    </message>
    <message>
        <source>Circumference C (%1)</source>
        <translation>Perímetro C (%1)</translation>
    </message>
    <message>
        <source>Area S (%1)</source>
        <translation>Área S (%1)</translation>
    </message>
    <message>
        <source>Angle (%1)</source>
        <translation>Ângulo (%1)</translation>
    </message>
    <message>
        <source>Interior angle (%1)</source>
        <translation>Ângulo interno (%1)</translation>
    </message>
    <message>
        <source>The length of a line; of a continuous line, the sum of its segments (Σ on the picture)</source>
        <translation>O comprimento de uma linha; numa linha contínua, a soma dos seus segmentos (Σ na imagem)</translation>
    </message>
    <message>
        <source>D: the diameter of a circle</source>
        <translation>D: o diâmetro de um círculo</translation>
    </message>
    <message>
        <source>R: the radius of a circle</source>
        <translation>R: o raio de um círculo</translation>
    </message>
    <message>
        <source>C: the circumference of a circle, 2πR</source>
        <translation>C: o perímetro de um círculo, 2πR</translation>
    </message>
    <message>
        <source>S: the area of a circle, πR², in the square of the unit</source>
        <translation>S: a área de um círculo, πR², no quadrado da unidade</translation>
    </message>
    <message>
        <source>The angle from the first arm to the second, counter-clockwise, 0 to 360°, as the picture shows it</source>
        <translation>O ângulo do primeiro braço ao segundo, no sentido anti-horário, de 0 a 360°, como a imagem o mostra</translation>
    </message>
    <message>
        <source>The angle between the two arms, 0 to 180°</source>
        <translation>O ângulo entre os dois braços, de 0 a 180°</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desvio-padrão</translation>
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
        <translation>O nome dado à medição; faça duplo clique para o editar</translation>
    </message>
    <message>
        <source>The first point of the measurement, in pixels of the picture</source>
        <translation>O primeiro ponto da medição, em píxeis da imagem</translation>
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
        <translation>Câmara: %1</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>não registada no ficheiro</translation>
    </message>
    <message>
        <source>Picture: %1 × %2 pixels</source>
        <translation>Imagem: %1 × %2 píxeis</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Calibração: %1</translation>
    </message>
    <message>
        <source>Measurement report: %1</source>
        <translation>Relatório de medição: %1</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Círculo (diâmetro)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Círculo (raio)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linha contínua</translation>
    </message>
    <message>
        <source>Magnification %1×, %2 µm per pixel</source>
        <translation>Ampliação %1×, %2 µm por píxel</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification, so values in %1 are nominal (≈), not measured.</source>
        <translation>Não calibrado: a imagem não tem ampliação, por isso os valores em %1 são nominais (≈), não medidos.</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification; lengths are in pixels.</source>
        <translation>Não calibrado: a imagem não tem ampliação; os comprimentos estão em píxeis.</translation>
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
        <translation>Fotografia</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervalo (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Duração do vídeo (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Número total:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Capturadas:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>A hora de início tem de ser posterior à hora atual do sistema!</translation>
    </message>
    <message>
        <source>The video time must be at least one second!</source>
        <translation>A duração do vídeo tem de ser de pelo menos um segundo!</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Começar agora</translation>
    </message>
    <message>
        <source>Start the series as soon as Start is pressed. Setting a start time turns this off.</source>
        <translation>A série começa assim que se prime Iniciar. Definir uma hora de início desativa esta opção.</translation>
    </message>
    <message>
        <source>Recording video %1</source>
        <translation>A gravar o vídeo %1</translation>
    </message>
    <message>
        <source>First capture in %1</source>
        <translation>Primeira captura dentro de %1</translation>
    </message>
    <message>
        <source>%1 of %2 taken, next in %3</source>
        <translation>%1 de %2 capturadas, a seguinte dentro de %3</translation>
    </message>
    <message>
        <source>%1 taken, next in %2</source>
        <translation>%1 capturadas, a seguinte dentro de %2</translation>
    </message>
    <message>
        <source>Into one time-lapse video</source>
        <translation>Num único vídeo em time-lapse</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Linha contínua</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linha tracejada</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linha pontilhada</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Traço e ponto</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Traço e dois pontos</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Espessura da linha</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>The picture file is damaged or cut short.</source>
        <translation>O ficheiro de imagem está danificado ou incompleto.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>Não é possível ler o ficheiro de imagem.</translation>
    </message>
    <message>
        <source>The picture file is too large.</source>
        <translation>O ficheiro de imagem é demasiado grande.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot take a new resolution without losing quality.</source>
        <translation>Este tipo de ficheiro de imagem não pode receber uma nova resolução sem perder qualidade.</translation>
    </message>
    <message>
        <source>The picture file holds more than one picture.</source>
        <translation>O ficheiro de imagem contém mais do que uma imagem.</translation>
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
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar tudo</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Remover imagens</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Pretende mesmo remover as fotografias selecionadas?</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Não é possível escrever o ficheiro %1: %2.</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Abrir a pasta que o contém</translation>
    </message>
    <message>
        <source>Remove missing entries</source>
        <translation>Remover entradas em falta</translation>
    </message>
    <message>
        <source>The files of all entries can be found.</source>
        <translation>Os ficheiros de todas as entradas foram encontrados.</translation>
    </message>
    <message>
        <source>Entries whose files cannot be found: %1.
Is their drive or network folder connected?
Remove these entries from the gallery? The files themselves are not touched.</source>
        <translation>Entradas cujos ficheiros não foram encontrados: %1.
A unidade ou pasta de rede está ligada?
Remover estas entradas da galeria? Os ficheiros não são alterados.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Is its drive or network folder connected?</source>
        <translation>%1 não foi encontrado. A unidade ou pasta de rede está ligada?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found. Is its drive or network folder connected?</source>
        <translation>A pasta %1 não foi encontrada. A unidade ou pasta de rede está ligada?</translation>
    </message>
    <message>
        <source>No program to show the folder %1 was found. Install a file manager, or open the folder yourself.</source>
        <translation>Não foi encontrado nenhum programa para mostrar a pasta %1. Instale um gestor de ficheiros ou abra a pasta manualmente.</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>não é uma imagem legível</translation>
    </message>
    <message>
        <source>its picture size cannot be read</source>
        <translation>não é possível ler o tamanho da imagem</translation>
    </message>
    <message>
        <source>the picture is too large to decode (%1 × %2 pixels)</source>
        <translation>a imagem é demasiado grande para descodificar (%1 × %2 píxeis)</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Serviço indisponível</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>O objeto QMediaPlayer não tem um serviço válido.
Verifique se os plugins multimédia estão instalados.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar…</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Reprodução parada</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>A carregar %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>The picture %1 is too large to open (%2 × %3 pixels).</source>
        <translation>A imagem %1 é demasiado grande para abrir (%2 × %3 píxeis).</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Ajustar o tamanho da pré-visualização</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Mão livre</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Linha (qualquer ângulo)</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linha contínua</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Círculo (raio)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Círculo (diâmetro)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Ângulo (três pontos)</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Definir ampliação</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Definir a ampliação da imagem</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Definir a ampliação de captura</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Repor ampliação</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Repor a ampliação da imagem</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Repor a ampliação de captura</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propriedades da linha</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Cor da linha</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propriedades do texto</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Escolher tipo de letra</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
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
        <translation>polegada</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar ficheiro</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Ampliação: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Introduza a ampliação exata; caso contrário, as medições não estarão corretas!

 Ampliação (1,00–9999,99):</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Ampliação da imagem</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Ampliação de captura</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>A imagem foi modificada.
Pretende guardar as alterações?</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>The magnification could not be written into %1:
%2</source>
        <translation>Não foi possível escrever a ampliação em %1:
%2</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>Não foi possível guardar a imagem em %1:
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
        <translation>Não foi possível restaurar os desenhos e medições guardados para %1:
%2

O ficheiro %3 fica como está, e o que for desenhado agora não é guardado por cima.</translation>
    </message>
    <message>
        <source>The drawings and measurements could not be kept beside %1:
%2</source>
        <translation>Não foi possível guardar os desenhos e medições junto de %1:
%2</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Cancel drawing</source>
        <translation>Cancelar o desenho</translation>
    </message>
    <message>
        <source>It is the photo shown, which is kept as it was taken.</source>
        <translation>É a fotografia apresentada, que é mantida tal como foi tirada.</translation>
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
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>It is the photo shown or the file that keeps its drawings.</source>
        <translation>É a fotografia apresentada ou o ficheiro que guarda os seus desenhos.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Medições</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1:
%2</source>
        <translation>Não foi possível guardar as medições em %1:
%2</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Guardar imagem…</translation>
    </message>
    <message>
        <source>Save a PNG image...</source>
        <translation>Guardar imagem PNG…</translation>
    </message>
    <message>
        <source>Save a PDF image...</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>Puts a scale bar on the picture (only for a picture with a magnification)</source>
        <translation>Coloca uma barra de escala na imagem (só numa imagem com ampliação)</translation>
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
        <translation>TIFF para ImageJ ou OME-TIFF</translation>
    </message>
    <message>
        <source>With the drawings and measurements</source>
        <translation>Com os desenhos e as medições</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>Relatório (PDF)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>Não foi possível guardar o relatório em %1:
%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading...</source>
        <translation>A carregar…</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file exists already</source>
        <translation>O ficheiro já existe</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Sem nome de ficheiro</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>O ficheiro não está aberto</translation>
    </message>
    <message>
        <source>The data could not be written</source>
        <translation>Não foi possível escrever os dados</translation>
    </message>
    <message>
        <source>A link to nothing</source>
        <translation>Uma ligação para nada</translation>
    </message>
    <message>
        <source>A link to something that is not a file</source>
        <translation>Uma ligação para algo que não é um ficheiro</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um ficheiro normal</translation>
    </message>
</context>
<context>
    <name>ScaledTiff</name>
    <message>
        <source>The picture is empty.</source>
        <translation>A imagem está vazia.</translation>
    </message>
    <message>
        <source>The picture is too large for a TIFF file.</source>
        <translation>A imagem é demasiado grande para um ficheiro TIFF.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings cannot be read</source>
        <translation>Não é possível ler as definições</translation>
    </message>
    <message>
        <source>The settings could not be written in full</source>
        <translation>Não foi possível escrever as definições por completo</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Não foi possível guardar as definições em %1:
%2</translation>
    </message>
    <message>
        <source>%1 is running already; its window was brought to the front.</source>
        <translation>O %1 já está em execução; a sua janela foi trazida para a frente.</translation>
    </message>
</context>
<context>
    <name>TimeLapse</name>
    <message>
        <source>There are no photos to make a video of.</source>
        <translation>Não há fotografias com que fazer um vídeo.</translation>
    </message>
    <message>
        <source>The rate must lie above 0 and at most %1 frames per second.</source>
        <translation>A cadência tem de ser superior a 0 e no máximo %1 imagens por segundo.</translation>
    </message>
    <message>
        <source>%1 exists already: a time-lapse video never replaces a file.</source>
        <translation>%1 já existe: um vídeo em time-lapse nunca substitui um ficheiro.</translation>
    </message>
    <message>
        <source>%1: a time-lapse video is an .mp4 file.</source>
        <translation>%1: um vídeo em time-lapse é um ficheiro .mp4.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>A pasta de %1 não existe.</translation>
    </message>
    <message>
        <source>The video %1 could not be started.</source>
        <translation>Não foi possível iniciar o vídeo %1.</translation>
    </message>
    <message>
        <source>None of the photos could be read.</source>
        <translation>Não foi possível ler nenhuma das fotografias.</translation>
    </message>
</context>
<context>
    <name>TimeLapseDialog</name>
    <message>
        <source>Time-lapse video</source>
        <translation>Vídeo em time-lapse</translation>
    </message>
    <message>
        <source> frames per second</source>
        <translation> imagens por segundo</translation>
    </message>
    <message>
        <source>Date and time of each photo</source>
        <translation>Data e hora de cada fotografia</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>Make video</source>
        <translation>Criar vídeo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Cadência:</translation>
    </message>
    <message>
        <source>Burnt in:</source>
        <translation>Incrustado:</translation>
    </message>
    <message>
        <source>%1 photos: the video plays for %2 s.</source>
        <translation>%1 fotografias: o vídeo dura %2 s.</translation>
    </message>
</context>
<context>
    <name>TimeLapseRecorder</name>
    <message>
        <source>The time-lapse video %1 could not be started.</source>
        <translation>Não foi possível iniciar o vídeo em time-lapse %1.</translation>
    </message>
</context>
</TS>
