<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AnnotationSidecar</name>
    <message>
        <source>It holds more than %1 points.</source>
        <translation>점이 %1개를 넘습니다.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>파일이 %1MB를 넘습니다.</translation>
    </message>
    <message>
        <source>It is damaged (%1 at byte %2).</source>
        <translation>파일이 손상되었습니다(%2바이트에서 %1).</translation>
    </message>
    <message>
        <source>It is not a file of drawings and measurements.</source>
        <translation>그리기와 측정 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>It is damaged (no version).</source>
        <translation>파일이 손상되었습니다(버전이 없음).</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version reads format %2).</source>
        <translation>더 새로운 버전의 프로그램이 쓴 파일입니다(형식 %1, 이 버전은 형식 %2를 읽습니다).</translation>
    </message>
    <message>
        <source>It is nested more deeply than %1 levels.</source>
        <translation>파일의 중첩이 %1단계를 넘습니다.</translation>
    </message>
    <message>
        <source>It is damaged (no picture size).</source>
        <translation>파일이 손상되었습니다(이미지 크기가 없음).</translation>
    </message>
    <message>
        <source>It was made for a picture of %1 × %2 pixels; this one has %3 × %4.</source>
        <translation>%1 × %2 픽셀 이미지용 파일입니다. 이 이미지는 %3 × %4입니다.</translation>
    </message>
    <message>
        <source>It is damaged (no list of items).</source>
        <translation>파일이 손상되었습니다(항목 목록이 없음).</translation>
    </message>
    <message>
        <source>It holds more than %1 items.</source>
        <translation>항목이 %1개를 넘습니다.</translation>
    </message>
    <message>
        <source>Its item %1 is damaged.</source>
        <translation>%1번 항목이 손상되었습니다.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The drawings cannot be kept: %1</source>
        <translation>그리기를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>It holds more than %1 characters of text.</source>
        <translation>파일에 %1자를 넘는 텍스트가 들어 있습니다.</translation>
    </message>
</context>
<context>
    <name>CalibrationBar</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>측정하려면 먼저
보정을 실행하거나
현재 표시 배율이 촬영에
적합한지 확인하세요!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>저장된 배율이 없습니다.
먼저 보정을 실행하세요!</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Calibration “%1” made at %2 × %3, scaled to %4 × %5.</source>
        <translation>%2 × %3에서 만든 보정 “%1”을(를) %4 × %5에 맞게 환산했습니다.</translation>
    </message>
    <message>
        <source>Calibration “%1” for %2 × %3 in force.</source>
        <translation>%2 × %3의 보정 “%1”이(가) 적용되었습니다.</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet: calibrate, or type the magnification.</source>
        <translation>이 카메라에는 아직 보정 “%1”이(가) 없습니다. 보정하거나 배율을 입력하세요.</translation>
    </message>
    <message>
        <source>New Calibration...</source>
        <translation>새 보정...</translation>
    </message>
    <message>
        <source>Rename Calibration...</source>
        <translation>보정 이름 바꾸기...</translation>
    </message>
    <message>
        <source>Delete Calibration</source>
        <translation>보정 삭제</translation>
    </message>
    <message>
        <source>Calibration “%1”, made at %2 × %3 and scaled to %4 × %5</source>
        <translation>보정 “%1” (%2 × %3에서 만들어 %4 × %5에 맞게 환산)</translation>
    </message>
    <message>
        <source>Calibration “%1” at %2 × %3</source>
        <translation>보정 “%1” (%2 × %3)</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet</source>
        <translation>이 카메라에는 아직 보정 “%1”이(가) 없습니다</translation>
    </message>
    <message>
        <source>New Calibration</source>
        <translation>새 보정</translation>
    </message>
    <message>
        <source>Name of the objective or zoom setting:</source>
        <translation>대물렌즈 또는 줌 설정 이름:</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>보정 이름 바꾸기</translation>
    </message>
    <message>
        <source>Forget the calibration “%1” of every camera and size?</source>
        <translation>모든 카메라와 크기의 보정 “%1”을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>“%1” cannot name a calibration: it is empty, too long or taken.</source>
        <translation>“%1”은(는) 보정 이름으로 쓸 수 없습니다. 비어 있거나 너무 길거나 이미 쓰이고 있습니다.</translation>
    </message>
</context>
<context>
    <name>CameraChoice</name>
    <message>
        <source>No supported microscope found. Other cameras found: %1. Choose one in Options ▸ Camera.</source>
        <translation>지원되는 현미경을 찾을 수 없습니다. 다른 카메라: %1대. 옵션 ▸ 카메라에서 선택하세요.</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>역광 보정</translation>
    </message>
    <message>
        <source>Automatic white balance</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source>White balance temperature</source>
        <translation>화이트 밸런스 색온도</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>전원 주파수</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>노출 모드</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>노출 시간</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>줌</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>셔터 우선</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>조리개 우선</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>카메라 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be changed now: it is read-only, or an automatic mode sets it.</source>
        <translation>지금은 %1을(를) 변경할 수 없습니다. 읽기 전용이거나 자동 모드가 설정합니다.</translation>
    </message>
    <message>
        <source>The camera is busy and did not change %1. Try again.</source>
        <translation>카메라가 사용 중이어서 %1을(를) 변경하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The camera does not accept this value for %1.</source>
        <translation>카메라가 %1에 대해 이 값을 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>The camera did not change %1 (%2).</source>
        <translation>카메라가 %1을(를) 변경하지 않았습니다(%2).</translation>
    </message>
    <message>
        <source>The camera&apos;s controls cannot be reached (%1).</source>
        <translation>카메라 설정에 접근할 수 없습니다(%1).</translation>
    </message>
</context>
<context>
    <name>CameraControlsWindow</name>
    <message>
        <source>Camera controls</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>연결된 카메라가 없습니다.</translation>
    </message>
    <message>
        <source>This camera reports no controls.</source>
        <translation>이 카메라는 설정 항목을 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CameraOptions</name>
    <message>
        <source>No camera found</source>
        <translation>카메라를 찾을 수 없습니다</translation>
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
        <translation>카메라 %1을(를) 다른 프로그램이 사용 중입니다. 다시 시도하는 중입니다.</translation>
    </message>
    <message>
        <source>Camera %1: permission denied — add the user to the video group.</source>
        <translation>카메라 %1: 권한이 거부되었습니다. 사용자를 video 그룹에 추가하세요.</translation>
    </message>
    <message>
        <source>Camera %1 is not ready yet; trying again.</source>
        <translation>카메라 %1이(가) 아직 준비되지 않았습니다. 다시 시도하는 중입니다.</translation>
    </message>
    <message>
        <source>Camera %1 could not be opened; trying again.</source>
        <translation>카메라 %1을(를) 열 수 없습니다. 다시 시도하는 중입니다.</translation>
    </message>
    <message>
        <source>The photo could not be saved to %1</source>
        <translation>사진을 %1에 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>The video could not be recorded to %1</source>
        <translation>동영상을 %1에 녹화할 수 없습니다</translation>
    </message>
    <message>
        <source>The video could not be written to %1</source>
        <translation>동영상을 %1에 기록할 수 없습니다(디스크가 가득 찼습니까?)</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>이미지 파일 선택</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1을(를) 가져오지 못했습니다: %2</translation>
    </message>
    <message>
        <source>The picture %1 could not be imported</source>
        <translation>그림 %1을(를) 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>The recording into %1 stopped: %2. What was recorded until then is kept.</source>
        <translation>%1(으)로의 녹화가 중지되었습니다: %2. 그때까지 녹화된 내용은 유지됩니다.</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>녹화가 중지되었습니다</translation>
    </message>
    <message>
        <source>Connecting to the camera…</source>
        <translation>카메라에 연결하는 중…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1에 연결하는 중…</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>사진 폴더</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>동영상 폴더</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 저장됨</translation>
    </message>
    <message>
        <source>REC %1 · %2</source>
        <translation>녹화 %1 · %2</translation>
    </message>
    <message>
        <source>The time-lapse video %1 holds %2 frames.</source>
        <translation>타임랩스 동영상 %1에 프레임 %2개가 있습니다.</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>동영상 (*.mp4)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>다음 파일을 저장할 수 없습니다:</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Move the %1 files of this gallery to the trash?</source>
        <translation>이 갤러리의 파일 %1개를 휴지통으로 옮기시겠습니까?</translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:</source>
        <translation>다음 파일을 휴지통으로 옮길 수 없습니다:</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>모든 그림 (%1)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>JPEG 그림 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 그림 (*.png)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>TIFF 그림 (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>BMP 그림 (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <translation>%1이(가) %2에 이미 있습니다.</translation>
    </message>
    <message>
        <source>Replace it with the gallery&apos;s file, skip this file, or keep both (the copy gets a new name)?</source>
        <translation>갤러리의 파일로 바꿀까요, 이 파일을 건너뛸까요, 아니면 둘 다 유지할까요(복사본에는 새 이름이 붙습니다)?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>둘 다 유지</translation>
    </message>
    <message>
        <source>Do the same for the other files of the same names</source>
        <translation>이름이 같은 다른 파일에도 똑같이 적용</translation>
    </message>
    <message>
        <source>Save All Into Folder</source>
        <translation>모두 폴더에 저장</translation>
    </message>
</context>
<context>
    <name>FocusStack</name>
    <message>
        <source>Picture %1 of the stack could not be read.</source>
        <translation>스택의 이미지 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Picture %1 is %2 × %3 pixels and picture %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>이미지 %1은(는) %2 × %3 픽셀이고 이미지 %4은(는) %5 × %6 픽셀입니다. 초점 스택의 이미지는 모두 크기가 같아야 합니다.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>초점 스택에는 이미지가 두 장 이상 필요합니다.</translation>
    </message>
    <message>
        <source>Picture %1 is too small to be fused.</source>
        <translation>이미지 %1이(가) 너무 작아 합성할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FocusStackCommand</name>
    <message>
        <source>--height-map needs the name of a picture to write.</source>
        <translation>--height-map에는 저장할 이미지 이름이 필요합니다.</translation>
    </message>
    <message>
        <source>Usage: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</source>
        <translation>사용법: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</translation>
    </message>
    <message>
        <source>Pictures that could not be aligned and were fused where they lay: %1.</source>
        <translation>정렬하지 못해 그대로 합성된 이미지: %1장.</translation>
    </message>
</context>
<context>
    <name>FocusStackJob</name>
    <message>
        <source>%1 exists already: a fused picture never replaces a file.</source>
        <translation>%1이(가) 이미 있습니다. 합성 이미지는 파일을 덮어쓰지 않습니다.</translation>
    </message>
    <message>
        <source>%1: the result can be written as a JPEG, PNG, BMP or TIFF file (.jpg, .png, .bmp, .tif).</source>
        <translation>%1: 결과는 JPEG, PNG, BMP 또는 TIFF 파일(.jpg, .png, .bmp, .tif)로 저장할 수 있습니다.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1의 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>초점 스택에는 이미지가 두 장 이상 필요합니다.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1은(는) 이미지 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1을(를) 이미지로 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels and %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>%1은(는) %2 × %3 픽셀이고 %4은(는) %5 × %6 픽셀입니다. 초점 스택의 이미지는 모두 크기가 같아야 합니다.</translation>
    </message>
    <message>
        <source>The height map needs a name of its own.</source>
        <translation>높이 맵에는 별도의 이름이 필요합니다.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1을(를) 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>FocusStackPanel</name>
    <message>
        <source>Focus stack</source>
        <translation>초점 스태킹</translation>
    </message>
    <message>
        <source>The program steps the camera&apos;s focus through the specimen and keeps one frame at each step.</source>
        <translation>프로그램이 카메라 초점을 표본 전체에 걸쳐 단계별로 옮기며 단계마다 한 프레임을 보관합니다.</translation>
    </message>
    <message>
        <source>Press Start, turn the focus wheel slowly through the whole specimen, then press Stop.</source>
        <translation>시작을 누르고 초점 휠을 표본 전체에 걸쳐 천천히 돌린 다음 정지를 누르세요.</translation>
    </message>
    <message>
        <source>Focus range</source>
        <translation>초점 범위</translation>
    </message>
    <message>
        <source>The whole range of the focus</source>
        <translation>초점 전체 범위</translation>
    </message>
    <message>
        <source>From the near point to the far point</source>
        <translation>근점에서 원점까지</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>초점:</translation>
    </message>
    <message>
        <source>Set near point</source>
        <translation>근점 설정</translation>
    </message>
    <message>
        <source>Set far point</source>
        <translation>원점 설정</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>단계:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No camera delivers a picture.</source>
        <translation>영상을 보내는 카메라가 없습니다.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>Near point: %1, far point: %2</source>
        <translation>근점: %1, 원점: %2</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>프레임: %1</translation>
    </message>
    <message>
        <source>Fewer than two different frames were kept: turn the focus further through the specimen.</source>
        <translation>서로 다른 프레임이 두 개 미만으로 보관되었습니다. 초점을 표본 속으로 더 돌리세요.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>취소되었습니다.</translation>
    </message>
    <message>
        <source>Combining %1 frames into one sharp picture...</source>
        <translation>%1개 프레임을 하나의 선명한 사진으로 합치는 중…</translation>
    </message>
    <message>
        <source>The frames were combined into one sharp picture.</source>
        <translation>프레임을 하나의 선명한 사진으로 합쳤습니다.</translation>
    </message>
    <message>
        <source>The frames could not be combined.</source>
        <translation>프레임을 합칠 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>전체 화면을 끝내려면 Esc 키를 누르세요</translation>
    </message>
</context>
<context>
    <name>GalleryCommands</name>
    <message>
        <source>Combine into one sharp picture...</source>
        <translation>하나의 선명한 사진으로 합치기…</translation>
    </message>
    <message>
        <source>Make time-lapse video...</source>
        <translation>타임랩스 동영상 만들기…</translation>
    </message>
    <message>
        <source>Select at least two photos of the same field, each sharp somewhere else.</source>
        <translation>같은 시야의 사진을 두 장 이상 선택하세요. 각 사진은 서로 다른 곳이 선명해야 합니다.</translation>
    </message>
    <message>
        <source>Combining %1 photos into one sharp picture...</source>
        <translation>사진 %1장을 하나의 선명한 사진으로 합치는 중…</translation>
    </message>
    <message>
        <source>The sharp picture %1 was added to the gallery.</source>
        <translation>선명한 사진 %1을(를) 갤러리에 추가했습니다.</translation>
    </message>
    <message>
        <source>Select at least two photos, or take a timed series first.</source>
        <translation>사진을 두 장 이상 선택하거나 먼저 타이머 촬영을 하세요.</translation>
    </message>
    <message>
        <source>Making a time-lapse video of %1 photos...</source>
        <translation>사진 %1장으로 타임랩스 동영상을 만드는 중…</translation>
    </message>
    <message>
        <source>The time-lapse video %1 was added to the gallery.</source>
        <translation>타임랩스 동영상 %1을(를) 갤러리에 추가했습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>잠시 기다려 주세요</translation>
    </message>
</context>
<context>
    <name>GalleryFiles</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1은(는) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1을(를) 찾을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>The file cannot be found. Is its drive or network folder connected?</source>
        <translation>파일을 찾을 수 없습니다. 드라이브나 네트워크 폴더가 연결되어 있습니까?</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>The photo folder &quot;%1&quot; cannot be used now; photos are saved in %2 until it can.</source>
        <translation>사진 폴더 &quot;%1&quot;을(를) 지금 사용할 수 없습니다. 사용할 수 있을 때까지 사진은 %2에 저장됩니다.</translation>
    </message>
    <message>
        <source>The video folder &quot;%1&quot; cannot be used now; videos are saved in %2 until it can.</source>
        <translation>동영상 폴더 &quot;%1&quot;을(를) 지금 사용할 수 없습니다. 사용할 수 있을 때까지 동영상은 %2에 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>LiveFocusStack</name>
    <message>
        <source>This camera has no focus the program can set: turn the focus by hand and collect the frames as it changes.</source>
        <translation>이 카메라에는 프로그램이 설정할 수 있는 초점이 없습니다. 초점을 손으로 돌리면서 바뀌는 프레임을 모으세요.</translation>
    </message>
    <message>
        <source>The camera&apos;s automatic focus could not be turned off.</source>
        <translation>카메라의 자동 초점을 끌 수 없습니다.</translation>
    </message>
    <message>
        <source>The camera did not move its focus to %1.</source>
        <translation>카메라가 초점을 %1(으)로 옮기지 않았습니다.</translation>
    </message>
    <message>
        <source>No picture came from the camera while the focus was stepped.</source>
        <translation>초점을 단계별로 옮기는 동안 카메라에서 화면이 오지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>배율 조정</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>실제 치수:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>조정된 배율:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>조정된 배율을 측정에 사용</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Measured now:</source>
        <translation>현재 측정값:</translation>
    </message>
    <message>
        <source>µm per pixel:</source>
        <translation>픽셀당 µm:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MagnificationEdit</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Type a magnification from 1 to %1, such as 40 or 12.5.</source>
        <translation>1부터 %1까지의 배율을 입력하세요(예: 40 또는 12.5).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Magnification:</source>
        <translation>배율:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>가져오기…</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>장치를 찾을 수 없습니다. 현미경을 PC의 USB 포트에 직접 연결하세요!</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>정보…</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Kestrane Pro</source>
        <translation>Kestrane Pro</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>사진 폴더</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>동영상 폴더</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>설명서</translation>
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
        <translation>파일</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>십자선</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Camera controls...</source>
        <translation>카메라 설정…</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>눈금 막대</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>늘여서 맞추기</translation>
    </message>
    <message>
        <source>The manual %1 is not installed.</source>
        <translation>설명서 %1이(가) 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>No program to show %1 was found.</source>
        <translation>%1을(를) 표시할 프로그램을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Focus stack...</source>
        <translation>초점 스태킹…</translation>
    </message>
</context>
<context>
    <name>MeasureAbstract</name>
    <message>
        <source>(not calibrated)</source>
        <translation>(보정 안 됨)</translation>
    </message>
</context>
<context>
    <name>MeasurementPanel</name>
    <message>
        <source>Measurements</source>
        <translation>측정값</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV 내보내기...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>TIFF for ImageJ...</source>
        <translation>ImageJ용 TIFF…</translation>
    </message>
    <message>
        <source>The picture as a TIFF for ImageJ or as an OME-TIFF, which measuring programs open at its scale</source>
        <translation>측정 프로그램이 축척대로 여는 ImageJ용 TIFF 또는 OME-TIFF로 이미지 저장</translation>
    </message>
    <message>
        <source>Report (PDF)...</source>
        <translation>보고서(PDF)…</translation>
    </message>
    <message>
        <source>Length (%1)</source>
        <translation>길이 (%1)</translation>
    </message>
    <message>
        <source>Diameter D (%1)</source>
        <translation>지름 D (%1)</translation>
    </message>
    <message>
        <source>Radius R (%1)</source>
        <translation>반지름 R (%1)</translation>
    </message>
    <message>
        <source>Circumference C (%1)</source>
        <translation>둘레 C (%1)</translation>
    </message>
    <message>
        <source>Area S (%1)</source>
        <translation>면적 S (%1)</translation>
    </message>
    <message>
        <source>Angle (%1)</source>
        <translation>각도 (%1)</translation>
    </message>
    <message>
        <source>Interior angle (%1)</source>
        <translation>내각 (%1)</translation>
    </message>
    <message>
        <source>The length of a line; of a continuous line, the sum of its segments (Σ on the picture)</source>
        <translation>선의 길이. 연속선은 구간의 합(이미지의 Σ)</translation>
    </message>
    <message>
        <source>D: the diameter of a circle</source>
        <translation>D: 원의 지름</translation>
    </message>
    <message>
        <source>R: the radius of a circle</source>
        <translation>R: 원의 반지름</translation>
    </message>
    <message>
        <source>C: the circumference of a circle, 2πR</source>
        <translation>C: 원의 둘레, 2πR</translation>
    </message>
    <message>
        <source>S: the area of a circle, πR², in the square of the unit</source>
        <translation>S: 원의 넓이, πR², 단위의 제곱</translation>
    </message>
    <message>
        <source>The angle from the first arm to the second, counter-clockwise, 0 to 360°, as the picture shows it</source>
        <translation>첫 번째 변에서 두 번째 변까지 시계 반대 방향의 각, 0~360°(이미지에 표시된 대로)</translation>
    </message>
    <message>
        <source>The angle between the two arms, 0 to 180°</source>
        <translation>두 변 사이의 각, 0~180°</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>표준 편차</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>The name given to the measurement; double-click to edit it</source>
        <translation>측정에 붙인 이름. 두 번 클릭하여 편집</translation>
    </message>
    <message>
        <source>The first point of the measurement, in pixels of the picture</source>
        <translation>측정의 첫 번째 점(이미지의 픽셀 단위)</translation>
    </message>
</context>
<context>
    <name>MeasurementReport</name>
    <message>
        <source>Date: %1</source>
        <translation>날짜: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>카메라: %1</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>파일에 기록되지 않음</translation>
    </message>
    <message>
        <source>Picture: %1 × %2 pixels</source>
        <translation>이미지: %1 × %2 픽셀</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>보정: %1</translation>
    </message>
    <message>
        <source>Measurement report: %1</source>
        <translation>측정 보고서: %1</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>원(지름)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>원(반지름)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>연속 선</translation>
    </message>
    <message>
        <source>Magnification %1×, %2 µm per pixel</source>
        <translation>배율 %1×, 픽셀당 %2 µm</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification, so values in %1 are nominal (≈), not measured.</source>
        <translation>보정 안 됨: 이미지에 배율이 없으므로 %1 값은 측정값이 아닌 명목값(≈)입니다.</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification; lengths are in pixels.</source>
        <translation>보정 안 됨: 이미지에 배율이 없습니다. 길이는 픽셀 단위입니다.</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>간격(초):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>동영상 길이(초):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>총 개수:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>촬영한 개수:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>시작 시간은 현재 시스템 시간보다 늦어야 합니다!</translation>
    </message>
    <message>
        <source>The video time must be at least one second!</source>
        <translation>동영상 시간은 1초 이상이어야 합니다!</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>지금 시작</translation>
    </message>
    <message>
        <source>Start the series as soon as Start is pressed. Setting a start time turns this off.</source>
        <translation>시작을 누르는 즉시 촬영을 시작합니다. 시작 시간을 설정하면 꺼집니다.</translation>
    </message>
    <message>
        <source>Recording video %1</source>
        <translation>동영상 %1 녹화 중</translation>
    </message>
    <message>
        <source>First capture in %1</source>
        <translation>첫 촬영까지 %1</translation>
    </message>
    <message>
        <source>%1 of %2 taken, next in %3</source>
        <translation>%2개 중 %1개 촬영, 다음까지 %3</translation>
    </message>
    <message>
        <source>%1 taken, next in %2</source>
        <translation>%1개 촬영, 다음까지 %2</translation>
    </message>
    <message>
        <source>Into one time-lapse video</source>
        <translation>하나의 타임랩스 동영상으로</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>실선</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>파선</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>점선</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>일점 쇄선</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>이점 쇄선</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>선 두께</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>The picture file is damaged or cut short.</source>
        <translation>이미지 파일이 손상되었거나 잘려 있습니다.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>이미지 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture file is too large.</source>
        <translation>이미지 파일이 너무 큽니다.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot take a new resolution without losing quality.</source>
        <translation>이 종류의 이미지 파일은 품질 손실 없이 새 해상도를 적용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture file holds more than one picture.</source>
        <translation>이미지 파일에 이미지가 두 개 이상 들어 있습니다.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>사진 제거</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>선택한 사진을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>파일 %1을(를) 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>포함된 폴더 열기</translation>
    </message>
    <message>
        <source>Remove missing entries</source>
        <translation>없는 항목 제거</translation>
    </message>
    <message>
        <source>The files of all entries can be found.</source>
        <translation>모든 항목의 파일이 있습니다.</translation>
    </message>
    <message>
        <source>Entries whose files cannot be found: %1.
Is their drive or network folder connected?
Remove these entries from the gallery? The files themselves are not touched.</source>
        <translation>파일을 찾을 수 없는 항목: %1개.
드라이브나 네트워크 폴더가 연결되어 있습니까?
이 항목들을 갤러리에서 제거할까요? 파일 자체는 건드리지 않습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Is its drive or network folder connected?</source>
        <translation>%1을(를) 찾을 수 없습니다. 드라이브나 네트워크 폴더가 연결되어 있습니까?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found. Is its drive or network folder connected?</source>
        <translation>폴더 %1을(를) 찾을 수 없습니다. 드라이브나 네트워크 폴더가 연결되어 있습니까?</translation>
    </message>
    <message>
        <source>No program to show the folder %1 was found. Install a file manager, or open the folder yourself.</source>
        <translation>폴더 %1을(를) 표시할 프로그램을 찾을 수 없습니다. 파일 관리자를 설치하거나 폴더를 직접 여세요.</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>읽을 수 있는 이미지가 아닙니다</translation>
    </message>
    <message>
        <source>its picture size cannot be read</source>
        <translation>이미지 크기를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the picture is too large to decode (%1 × %2 pixels)</source>
        <translation>이미지가 너무 커서 디코딩할 수 없습니다(%1 × %2 픽셀)</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>서비스를 사용할 수 없음</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer 개체에 유효한 서비스가 없습니다.
미디어 플러그인이 설치되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>미디어 멈춤</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>버퍼링 %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>이미지 미리보기</translation>
    </message>
    <message>
        <source>The picture %1 is too large to open (%2 × %3 pixels).</source>
        <translation>이미지 %1이(가) 너무 커서 열 수 없습니다(%2 × %3 픽셀).</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>미리보기 크기 조정</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>자유 곡선</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>임의 각도 직선</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>연속 선</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>원(반지름)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>원(지름)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>3점 각도</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>배율 설정</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>이미지 배율 설정</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>촬영 배율 설정</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>배율 초기화</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>이미지 배율 초기화</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>촬영 배율 초기화</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>선 속성</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>선 색</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>텍스트 속성</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>글꼴 선택</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>글자 색</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>단위 설정</translation>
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
        <translation>픽셀</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>파일 복사</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>배율: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>정확한 배율을 입력하세요. 그렇지 않으면 측정값이 정확하지 않습니다!

 배율(1.00~9999.99):</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>이미지 배율</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>촬영 배율</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>이미지가 변경되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>The magnification could not be written into %1:
%2</source>
        <translation>배율을 %1에 기록할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>이미지를 %1에 저장할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>The drawings and measurements kept for %1 could not be restored:
%2

The file %3 is left as it is, and drawings made now are not saved over it.</source>
        <translation>%1에 대해 저장된 그리기와 측정을 복원할 수 없습니다:
%2

파일 %3은(는) 그대로 두며, 지금 그리는 것은 그 위에 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>The drawings and measurements could not be kept beside %1:
%2</source>
        <translation>%1 옆에 그리기와 측정을 저장할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>눈금 막대</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Cancel drawing</source>
        <translation>그리기 취소</translation>
    </message>
    <message>
        <source>It is the photo shown, which is kept as it was taken.</source>
        <translation>표시 중인 사진이며 촬영한 그대로 보존됩니다.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 저장됨</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV 내보내기</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>It is the photo shown or the file that keeps its drawings.</source>
        <translation>표시 중인 사진 또는 그 그림을 보관하는 파일입니다.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>측정값</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1:
%2</source>
        <translation>측정값을 %1에 저장할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>이미지 저장…</translation>
    </message>
    <message>
        <source>Save a PNG image...</source>
        <translation>PNG 이미지 저장…</translation>
    </message>
    <message>
        <source>Save a PDF image...</source>
        <translation>PDF로 저장…</translation>
    </message>
    <message>
        <source>Puts a scale bar on the picture (only for a picture with a magnification)</source>
        <translation>이미지에 축척 막대를 넣습니다(배율이 있는 이미지만)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ (*.tif *.tiff)</source>
        <translation>ImageJ용 TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>OME-TIFF (*.ome.tif *.ome.tiff)</source>
        <translation>OME-TIFF (*.ome.tif *.ome.tiff)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ or OME-TIFF</source>
        <translation>ImageJ용 TIFF 또는 OME-TIFF</translation>
    </message>
    <message>
        <source>With the drawings and measurements</source>
        <translation>그림과 측정 포함</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>보고서(PDF)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>보고서를 %1에 저장할 수 없습니다:
%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중…</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file exists already</source>
        <translation>파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>파일 이름이 없습니다</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>파일이 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>The data could not be written</source>
        <translation>데이터를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>A link to nothing</source>
        <translation>아무것도 가리키지 않는 링크</translation>
    </message>
    <message>
        <source>A link to something that is not a file</source>
        <translation>파일이 아닌 것을 가리키는 링크</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
</context>
<context>
    <name>ScaledTiff</name>
    <message>
        <source>The picture is empty.</source>
        <translation>이미지가 비어 있습니다.</translation>
    </message>
    <message>
        <source>The picture is too large for a TIFF file.</source>
        <translation>이미지가 너무 커서 TIFF 파일로 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings cannot be read</source>
        <translation>설정을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The settings could not be written in full</source>
        <translation>설정을 모두 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>설정을 %1에 저장할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>%1 is running already; its window was brought to the front.</source>
        <translation>%1이(가) 이미 실행 중입니다. 해당 창을 앞으로 가져왔습니다.</translation>
    </message>
</context>
<context>
    <name>TimeLapse</name>
    <message>
        <source>There are no photos to make a video of.</source>
        <translation>동영상으로 만들 사진이 없습니다.</translation>
    </message>
    <message>
        <source>The rate must lie above 0 and at most %1 frames per second.</source>
        <translation>프레임 속도는 0보다 크고 초당 %1프레임 이하여야 합니다.</translation>
    </message>
    <message>
        <source>%1 exists already: a time-lapse video never replaces a file.</source>
        <translation>%1이(가) 이미 있습니다. 타임랩스 동영상은 파일을 덮어쓰지 않습니다.</translation>
    </message>
    <message>
        <source>%1: a time-lapse video is an .mp4 file.</source>
        <translation>%1: 타임랩스 동영상은 .mp4 파일입니다.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1의 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The video %1 could not be started.</source>
        <translation>동영상 %1을(를) 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>None of the photos could be read.</source>
        <translation>사진을 하나도 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TimeLapseDialog</name>
    <message>
        <source>Time-lapse video</source>
        <translation>타임랩스 동영상</translation>
    </message>
    <message>
        <source> frames per second</source>
        <translation> 프레임/초</translation>
    </message>
    <message>
        <source>Date and time of each photo</source>
        <translation>각 사진의 날짜와 시간</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>스케일 바</translation>
    </message>
    <message>
        <source>Make video</source>
        <translation>동영상 만들기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>프레임 속도:</translation>
    </message>
    <message>
        <source>Burnt in:</source>
        <translation>영상에 표시:</translation>
    </message>
    <message>
        <source>%1 photos: the video plays for %2 s.</source>
        <translation>사진 %1장: 동영상 길이 %2초.</translation>
    </message>
</context>
<context>
    <name>TimeLapseRecorder</name>
    <message>
        <source>The time-lapse video %1 could not be started.</source>
        <translation>타임랩스 동영상 %1을(를) 시작할 수 없습니다.</translation>
    </message>
</context>
</TS>
