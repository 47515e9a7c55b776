<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnnotationSidecar</name>
    <message>
        <source>It holds more than %1 points.</source>
        <translation>其中的点超过 %1 个。</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>文件大于 %1 MB。</translation>
    </message>
    <message>
        <source>It is damaged (%1 at byte %2).</source>
        <translation>文件已损坏(第 %2 字节处:%1)。</translation>
    </message>
    <message>
        <source>It is not a file of drawings and measurements.</source>
        <translation>这不是绘图和测量文件。</translation>
    </message>
    <message>
        <source>It is damaged (no version).</source>
        <translation>文件已损坏(没有版本)。</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version reads format %2).</source>
        <translation>该文件由较新版本的程序写入(格式 %1;此版本读取格式 %2)。</translation>
    </message>
    <message>
        <source>It is nested more deeply than %1 levels.</source>
        <translation>文件嵌套超过 %1 层。</translation>
    </message>
    <message>
        <source>It is damaged (no picture size).</source>
        <translation>文件已损坏(没有图片尺寸)。</translation>
    </message>
    <message>
        <source>It was made for a picture of %1 × %2 pixels; this one has %3 × %4.</source>
        <translation>该文件适用于 %1 × %2 像素的图片;此图片为 %3 × %4。</translation>
    </message>
    <message>
        <source>It is damaged (no list of items).</source>
        <translation>文件已损坏(没有项目列表)。</translation>
    </message>
    <message>
        <source>It holds more than %1 items.</source>
        <translation>其中的项目超过 %1 个。</translation>
    </message>
    <message>
        <source>Its item %1 is damaged.</source>
        <translation>第 %1 个项目已损坏。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>The drawings cannot be kept: %1</source>
        <translation>无法保存绘图:%1</translation>
    </message>
    <message>
        <source>It holds more than %1 characters of text.</source>
        <translation>文件包含超过 %1 个字符的文本。</translation>
    </message>
</context>
<context>
    <name>CalibrationBar</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>测量前请先
进行校准，或确认
当前显示的放大倍数
适合即将拍摄的照片！</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>未找到保存的放大倍数，
请先进行校准！</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Calibration “%1” made at %2 × %3, scaled to %4 × %5.</source>
        <translation>在 %2 × %3 下进行的校准“%1”已换算到 %4 × %5。</translation>
    </message>
    <message>
        <source>Calibration “%1” for %2 × %3 in force.</source>
        <translation>已应用 %2 × %3 的校准“%1”。</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet: calibrate, or type the magnification.</source>
        <translation>此相机尚无校准“%1”:请校准或输入放大倍数。</translation>
    </message>
    <message>
        <source>New Calibration...</source>
        <translation>新建校准...</translation>
    </message>
    <message>
        <source>Rename Calibration...</source>
        <translation>重命名校准...</translation>
    </message>
    <message>
        <source>Delete Calibration</source>
        <translation>删除校准</translation>
    </message>
    <message>
        <source>Calibration “%1”, made at %2 × %3 and scaled to %4 × %5</source>
        <translation>校准“%1”(在 %2 × %3 下进行,换算到 %4 × %5)</translation>
    </message>
    <message>
        <source>Calibration “%1” at %2 × %3</source>
        <translation>校准“%1”(%2 × %3)</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet</source>
        <translation>此相机尚无校准“%1”</translation>
    </message>
    <message>
        <source>New Calibration</source>
        <translation>新建校准</translation>
    </message>
    <message>
        <source>Name of the objective or zoom setting:</source>
        <translation>物镜或变焦设置的名称:</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>重命名校准</translation>
    </message>
    <message>
        <source>Forget the calibration “%1” of every camera and size?</source>
        <translation>删除所有相机和尺寸的校准“%1”?</translation>
    </message>
    <message>
        <source>“%1” cannot name a calibration: it is empty, too long or taken.</source>
        <translation>“%1”不能用作校准名称:为空、太长或已被使用。</translation>
    </message>
</context>
<context>
    <name>CameraChoice</name>
    <message>
        <source>No supported microscope found. Other cameras found: %1. Choose one in Options ▸ Camera.</source>
        <translation>未找到支持的显微镜。找到其他相机：%1 台。请在 选项 ▸ 相机 中选择。</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>背光补偿</translation>
    </message>
    <message>
        <source>Automatic white balance</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>White balance temperature</source>
        <translation>白平衡色温</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>电源频率</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>曝光模式</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>曝光时间</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>对焦</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变焦</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>快门优先</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>光圈优先</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>相机已断开连接。</translation>
    </message>
    <message>
        <source>%1 cannot be changed now: it is read-only, or an automatic mode sets it.</source>
        <translation>现在无法更改%1：它是只读的，或由自动模式设置。</translation>
    </message>
    <message>
        <source>The camera is busy and did not change %1. Try again.</source>
        <translation>相机正忙，未更改%1。请重试。</translation>
    </message>
    <message>
        <source>The camera does not accept this value for %1.</source>
        <translation>相机不接受%1的此值。</translation>
    </message>
    <message>
        <source>The camera did not change %1 (%2).</source>
        <translation>相机未更改%1（%2）。</translation>
    </message>
    <message>
        <source>The camera&apos;s controls cannot be reached (%1).</source>
        <translation>无法访问相机控制（%1）。</translation>
    </message>
</context>
<context>
    <name>CameraControlsWindow</name>
    <message>
        <source>Camera controls</source>
        <translation>相机控制</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>未连接相机。</translation>
    </message>
    <message>
        <source>This camera reports no controls.</source>
        <translation>此相机未报告任何控制项。</translation>
    </message>
</context>
<context>
    <name>CameraOptions</name>
    <message>
        <source>No camera found</source>
        <translation>未找到相机</translation>
    </message>
    <message>
        <source>%1*%2 (%3 fps)</source>
        <translation>%1*%2 (%3 帧/秒)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 帧/秒</translation>
    </message>
</context>
<context>
    <name>CaptureActions</name>
    <message>
        <source>Camera %1 is in use by another program; trying again.</source>
        <translation>摄像头 %1 正被其他程序使用，正在重试。</translation>
    </message>
    <message>
        <source>Camera %1: permission denied — add the user to the video group.</source>
        <translation>摄像头 %1：权限被拒绝，请将用户添加到 video 组。</translation>
    </message>
    <message>
        <source>Camera %1 is not ready yet; trying again.</source>
        <translation>摄像头 %1 尚未就绪，正在重试。</translation>
    </message>
    <message>
        <source>Camera %1 could not be opened; trying again.</source>
        <translation>无法打开摄像头 %1，正在重试。</translation>
    </message>
    <message>
        <source>The photo could not be saved to %1</source>
        <translation>无法将照片保存到 %1</translation>
    </message>
    <message>
        <source>The video could not be recorded to %1</source>
        <translation>无法将视频录制到 %1</translation>
    </message>
    <message>
        <source>The video could not be written to %1</source>
        <translation>无法将视频写入 %1（磁盘已满？）</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>选择图像文件</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>未导入 %1：%2</translation>
    </message>
    <message>
        <source>The picture %1 could not be imported</source>
        <translation>无法导入图片 %1</translation>
    </message>
    <message>
        <source>The recording into %1 stopped: %2. What was recorded until then is kept.</source>
        <translation>录制到 %1 已停止：%2。此前录制的内容已保留。</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>录制已停止</translation>
    </message>
    <message>
        <source>Connecting to the camera…</source>
        <translation>正在连接相机…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>正在连接 %1…</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>照片文件夹</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>视频文件夹</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>REC %1 · %2</source>
        <translation>录制 %1 · %2</translation>
    </message>
    <message>
        <source>The time-lapse video %1 holds %2 frames.</source>
        <translation>延时视频 %1 包含 %2 帧。</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>影片 (*.mp4)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>无法保存以下文件：</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Move the %1 files of this gallery to the trash?</source>
        <translation>要将此图库的 %1 个文件移到回收站吗？</translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:</source>
        <translation>无法将以下文件移到回收站：</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>所有图片 (%1)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>JPEG 图片 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>TIFF 图片 (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>BMP 图片 (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <translation>%2 中已有 %1。</translation>
    </message>
    <message>
        <source>Replace it with the gallery&apos;s file, skip this file, or keep both (the copy gets a new name)?</source>
        <translation>用图库中的文件替换它、跳过此文件，还是两者都保留（副本将使用新名称）？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>两者都保留</translation>
    </message>
    <message>
        <source>Do the same for the other files of the same names</source>
        <translation>对其他同名文件执行相同操作</translation>
    </message>
    <message>
        <source>Save All Into Folder</source>
        <translation>全部保存到文件夹</translation>
    </message>
</context>
<context>
    <name>FocusStack</name>
    <message>
        <source>Picture %1 of the stack could not be read.</source>
        <translation>无法读取堆栈中的图像 %1。</translation>
    </message>
    <message>
        <source>Picture %1 is %2 × %3 pixels and picture %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>图像 %1 为 %2 × %3 像素，图像 %4 为 %5 × %6 像素：焦点堆栈中的图像必须大小相同。</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>焦点堆栈至少需要两张图像。</translation>
    </message>
    <message>
        <source>Picture %1 is too small to be fused.</source>
        <translation>图像 %1 太小，无法合成。</translation>
    </message>
</context>
<context>
    <name>FocusStackCommand</name>
    <message>
        <source>--height-map needs the name of a picture to write.</source>
        <translation>--height-map 需要指定要写入的图像文件名。</translation>
    </message>
    <message>
        <source>Usage: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</source>
        <translation>用法：orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</translation>
    </message>
    <message>
        <source>Pictures that could not be aligned and were fused where they lay: %1.</source>
        <translation>无法对齐、按原位置合成的图像：%1 张。</translation>
    </message>
</context>
<context>
    <name>FocusStackJob</name>
    <message>
        <source>%1 exists already: a fused picture never replaces a file.</source>
        <translation>%1 已存在：合成图像绝不会替换文件。</translation>
    </message>
    <message>
        <source>%1: the result can be written as a JPEG, PNG, BMP or TIFF file (.jpg, .png, .bmp, .tif).</source>
        <translation>%1：结果只能保存为 JPEG、PNG、BMP 或 TIFF 文件（.jpg、.png、.bmp、.tif）。</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1 所在的文件夹不存在。</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>焦点堆栈至少需要两张图像。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 不是图像文件。</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>无法将 %1 读取为图像。</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels and %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>%1 为 %2 × %3 像素，%4 为 %5 × %6 像素：焦点堆栈中的图像必须大小相同。</translation>
    </message>
    <message>
        <source>The height map needs a name of its own.</source>
        <translation>高度图需要单独的文件名。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>FocusStackPanel</name>
    <message>
        <source>Focus stack</source>
        <translation>景深合成</translation>
    </message>
    <message>
        <source>The program steps the camera&apos;s focus through the specimen and keeps one frame at each step.</source>
        <translation>程序逐步移动相机焦点穿过样本，每一步保留一帧。</translation>
    </message>
    <message>
        <source>Press Start, turn the focus wheel slowly through the whole specimen, then press Stop.</source>
        <translation>按“开始”，慢慢转动调焦轮穿过整个样本，然后按“停止”。</translation>
    </message>
    <message>
        <source>Focus range</source>
        <translation>对焦范围</translation>
    </message>
    <message>
        <source>The whole range of the focus</source>
        <translation>整个对焦范围</translation>
    </message>
    <message>
        <source>From the near point to the far point</source>
        <translation>从近点到远点</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>焦点：</translation>
    </message>
    <message>
        <source>Set near point</source>
        <translation>设置近点</translation>
    </message>
    <message>
        <source>Set far point</source>
        <translation>设置远点</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>步数：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No camera delivers a picture.</source>
        <translation>没有相机提供画面。</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Near point: %1, far point: %2</source>
        <translation>近点：%1，远点：%2</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>帧数：%1</translation>
    </message>
    <message>
        <source>Fewer than two different frames were kept: turn the focus further through the specimen.</source>
        <translation>保留的不同帧少于两帧：请将焦点在样本中转动得更远。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Combining %1 frames into one sharp picture...</source>
        <translation>正在将 %1 帧合成为一张清晰图片…</translation>
    </message>
    <message>
        <source>The frames were combined into one sharp picture.</source>
        <translation>已将各帧合成为一张清晰图片。</translation>
    </message>
    <message>
        <source>The frames could not be combined.</source>
        <translation>无法合成这些帧。</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>按 Esc 键退出全屏模式</translation>
    </message>
</context>
<context>
    <name>GalleryCommands</name>
    <message>
        <source>Combine into one sharp picture...</source>
        <translation>合成为一张清晰图片…</translation>
    </message>
    <message>
        <source>Make time-lapse video...</source>
        <translation>制作延时视频…</translation>
    </message>
    <message>
        <source>Select at least two photos of the same field, each sharp somewhere else.</source>
        <translation>请选择同一视野的至少两张照片，每张在不同位置清晰。</translation>
    </message>
    <message>
        <source>Combining %1 photos into one sharp picture...</source>
        <translation>正在将 %1 张照片合成为一张清晰图片…</translation>
    </message>
    <message>
        <source>The sharp picture %1 was added to the gallery.</source>
        <translation>清晰图片 %1 已添加到图库。</translation>
    </message>
    <message>
        <source>Select at least two photos, or take a timed series first.</source>
        <translation>请至少选择两张照片，或先进行定时拍摄。</translation>
    </message>
    <message>
        <source>Making a time-lapse video of %1 photos...</source>
        <translation>正在用 %1 张照片制作延时视频…</translation>
    </message>
    <message>
        <source>The time-lapse video %1 was added to the gallery.</source>
        <translation>延时视频 %1 已添加到图库。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
</context>
<context>
    <name>GalleryFiles</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>找不到 %1</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>The file cannot be found. Is its drive or network folder connected?</source>
        <translation>找不到该文件。它所在的驱动器或网络文件夹是否已连接？</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>The photo folder &quot;%1&quot; cannot be used now; photos are saved in %2 until it can.</source>
        <translation>照片文件夹“%1”暂时无法使用；在恢复之前，照片将保存到 %2。</translation>
    </message>
    <message>
        <source>The video folder &quot;%1&quot; cannot be used now; videos are saved in %2 until it can.</source>
        <translation>视频文件夹“%1”暂时无法使用；在恢复之前，视频将保存到 %2。</translation>
    </message>
</context>
<context>
    <name>LiveFocusStack</name>
    <message>
        <source>This camera has no focus the program can set: turn the focus by hand and collect the frames as it changes.</source>
        <translation>此相机没有可由程序设置的对焦：请手动转动对焦，并在对焦变化时收集画面。</translation>
    </message>
    <message>
        <source>The camera&apos;s automatic focus could not be turned off.</source>
        <translation>无法关闭相机的自动对焦。</translation>
    </message>
    <message>
        <source>The camera did not move its focus to %1.</source>
        <translation>相机未将对焦移动到 %1。</translation>
    </message>
    <message>
        <source>No picture came from the camera while the focus was stepped.</source>
        <translation>逐步调节对焦时未从相机收到画面。</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>调整放大倍数</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>实际尺寸：</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>调整后的放大倍数：</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>将调整后的倍数用于测量</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Measured now:</source>
        <translation>当前测量值：</translation>
    </message>
    <message>
        <source>µm per pixel:</source>
        <translation>每像素微米数：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MagnificationEdit</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Type a magnification from 1 to %1, such as 40 or 12.5.</source>
        <translation>请输入 1 到 %1 之间的放大倍数，例如 40 或 12.5。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Magnification:</source>
        <translation>放大倍数：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>未检测到设备，请将显微镜直接连接到电脑的 USB 接口！</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>关于…</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>Kestrane Pro</source>
        <translation>Kestrane Pro</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>照片文件夹</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>视频文件夹</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>全屏模式</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>定时器</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>使用手册</translation>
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
        <translation>文件</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>十字线</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>拍摄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Camera controls...</source>
        <translation>相机控制…</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>比例尺</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>拉伸以适应</translation>
    </message>
    <message>
        <source>The manual %1 is not installed.</source>
        <translation>未安装使用手册 %1。</translation>
    </message>
    <message>
        <source>No program to show %1 was found.</source>
        <translation>未找到可显示 %1 的程序。</translation>
    </message>
    <message>
        <source>Focus stack...</source>
        <translation>景深合成…</translation>
    </message>
</context>
<context>
    <name>MeasureAbstract</name>
    <message>
        <source>(not calibrated)</source>
        <translation>(未校准)</translation>
    </message>
</context>
<context>
    <name>MeasurementPanel</name>
    <message>
        <source>Measurements</source>
        <translation>测量结果</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>导出 CSV...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>TIFF for ImageJ...</source>
        <translation>用于 ImageJ 的 TIFF…</translation>
    </message>
    <message>
        <source>The picture as a TIFF for ImageJ or as an OME-TIFF, which measuring programs open at its scale</source>
        <translation>将图片保存为测量程序可按比例打开的 ImageJ TIFF 或 OME-TIFF</translation>
    </message>
    <message>
        <source>Report (PDF)...</source>
        <translation>报告 (PDF)…</translation>
    </message>
    <message>
        <source>Length (%1)</source>
        <translation>长度 (%1)</translation>
    </message>
    <message>
        <source>Diameter D (%1)</source>
        <translation>直径 D (%1)</translation>
    </message>
    <message>
        <source>Radius R (%1)</source>
        <translation>半径 R (%1)</translation>
    </message>
    <message>
        <source>Circumference C (%1)</source>
        <translation>周长 C (%1)</translation>
    </message>
    <message>
        <source>Area S (%1)</source>
        <translation>面积 S (%1)</translation>
    </message>
    <message>
        <source>Angle (%1)</source>
        <translation>角度 (%1)</translation>
    </message>
    <message>
        <source>Interior angle (%1)</source>
        <translation>内角 (%1)</translation>
    </message>
    <message>
        <source>The length of a line; of a continuous line, the sum of its segments (Σ on the picture)</source>
        <translation>线的长度；连续线为各段之和（图片上的 Σ）</translation>
    </message>
    <message>
        <source>D: the diameter of a circle</source>
        <translation>D：圆的直径</translation>
    </message>
    <message>
        <source>R: the radius of a circle</source>
        <translation>R：圆的半径</translation>
    </message>
    <message>
        <source>C: the circumference of a circle, 2πR</source>
        <translation>C：圆的周长，2πR</translation>
    </message>
    <message>
        <source>S: the area of a circle, πR², in the square of the unit</source>
        <translation>S：圆的面积，πR²，单位的平方</translation>
    </message>
    <message>
        <source>The angle from the first arm to the second, counter-clockwise, 0 to 360°, as the picture shows it</source>
        <translation>从第一条边到第二条边的逆时针角度，0 到 360°，与图片所示一致</translation>
    </message>
    <message>
        <source>The angle between the two arms, 0 to 180°</source>
        <translation>两边之间的夹角，0 到 180°</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>The name given to the measurement; double-click to edit it</source>
        <translation>测量的名称；双击可编辑</translation>
    </message>
    <message>
        <source>The first point of the measurement, in pixels of the picture</source>
        <translation>测量的第一个点，以图片像素为单位</translation>
    </message>
</context>
<context>
    <name>MeasurementReport</name>
    <message>
        <source>Date: %1</source>
        <translation>日期：%1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>相机：%1</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>文件中未记录</translation>
    </message>
    <message>
        <source>Picture: %1 × %2 pixels</source>
        <translation>图片：%1 × %2 像素</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>校准：%1</translation>
    </message>
    <message>
        <source>Measurement report: %1</source>
        <translation>测量报告：%1</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>圆（直径）</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>圆（半径）</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>连续线</translation>
    </message>
    <message>
        <source>Magnification %1×, %2 µm per pixel</source>
        <translation>放大倍数 %1×，每像素 %2 µm</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification, so values in %1 are nominal (≈), not measured.</source>
        <translation>未校准：图片没有放大倍数，因此以 %1 表示的值是标称值（≈），不是测量值。</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification; lengths are in pixels.</source>
        <translation>未校准：图片没有放大倍数；长度以像素为单位。</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>定时器</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>间隔（秒）：</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>视频时长（秒）：</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>总数：</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>已拍摄：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>开始时间必须晚于当前系统时间！</translation>
    </message>
    <message>
        <source>The video time must be at least one second!</source>
        <translation>视频时长必须至少为一秒！</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>立即开始</translation>
    </message>
    <message>
        <source>Start the series as soon as Start is pressed. Setting a start time turns this off.</source>
        <translation>按下“开始”后立即开始拍摄。设置开始时间会关闭此选项。</translation>
    </message>
    <message>
        <source>Recording video %1</source>
        <translation>正在录制视频 %1</translation>
    </message>
    <message>
        <source>First capture in %1</source>
        <translation>距首次拍摄还有 %1</translation>
    </message>
    <message>
        <source>%1 of %2 taken, next in %3</source>
        <translation>已拍摄 %1/%2，下一次还有 %3</translation>
    </message>
    <message>
        <source>%1 taken, next in %2</source>
        <translation>已拍摄 %1，下一次还有 %2</translation>
    </message>
    <message>
        <source>Into one time-lapse video</source>
        <translation>录成一个延时视频</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>点划线</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>双点划线</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>线宽</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>The picture file is damaged or cut short.</source>
        <translation>图像文件已损坏或不完整。</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>无法读取图像文件。</translation>
    </message>
    <message>
        <source>The picture file is too large.</source>
        <translation>图像文件太大。</translation>
    </message>
    <message>
        <source>This kind of picture file cannot take a new resolution without losing quality.</source>
        <translation>此类图像文件无法在不损失质量的情况下更改分辨率。</translation>
    </message>
    <message>
        <source>The picture file holds more than one picture.</source>
        <translation>图像文件包含多张图像。</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>确定要移除所选照片吗？</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>无法写入文件 %1：%2。</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>打开所在文件夹</translation>
    </message>
    <message>
        <source>Remove missing entries</source>
        <translation>移除缺失的条目</translation>
    </message>
    <message>
        <source>The files of all entries can be found.</source>
        <translation>所有条目的文件都能找到。</translation>
    </message>
    <message>
        <source>Entries whose files cannot be found: %1.
Is their drive or network folder connected?
Remove these entries from the gallery? The files themselves are not touched.</source>
        <translation>找不到文件的条目：%1 个。
它们所在的驱动器或网络文件夹是否已连接？
要从图库中移除这些条目吗？文件本身不会被改动。</translation>
    </message>
    <message>
        <source>%1 cannot be found. Is its drive or network folder connected?</source>
        <translation>找不到 %1。它所在的驱动器或网络文件夹是否已连接？</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found. Is its drive or network folder connected?</source>
        <translation>找不到文件夹 %1。它所在的驱动器或网络文件夹是否已连接？</translation>
    </message>
    <message>
        <source>No program to show the folder %1 was found. Install a file manager, or open the folder yourself.</source>
        <translation>找不到可显示文件夹 %1 的程序。请安装文件管理器，或自行打开该文件夹。</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>它不是可读取的图像</translation>
    </message>
    <message>
        <source>its picture size cannot be read</source>
        <translation>无法读取图像尺寸</translation>
    </message>
    <message>
        <source>the picture is too large to decode (%1 × %2 pixels)</source>
        <translation>图像太大，无法解码（%1 × %2 像素）</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>全屏模式</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>服务不可用</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer 对象没有有效的服务。
请检查是否已安装媒体服务插件。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>媒体已停滞</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>正在缓冲 %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>图像预览</translation>
    </message>
    <message>
        <source>The picture %1 is too large to open (%2 × %3 pixels).</source>
        <translation>图像 %1 太大，无法打开（%2 × %3 像素）。</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>调整预览大小</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>手绘</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>任意角度直线</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>连续线</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>圆（半径）</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>圆（直径）</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>三点角度</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>设置放大倍数</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>设置图像放大倍数</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>设置拍摄放大倍数</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>重置放大倍数</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>重置图像放大倍数</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>重置拍摄放大倍数</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>线条属性</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>文字属性</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>选择字体</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>设置单位</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一张</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一张</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>放大倍数： </translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>请输入准确的放大倍数，否则测量值将不正确！

 放大倍数（1.00～9999.99）：</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>图像放大倍数</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>拍摄放大倍数</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>图像已修改。
是否保存更改？</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>微米</translation>
    </message>
    <message>
        <source>The magnification could not be written into %1:
%2</source>
        <translation>无法将放大倍数写入 %1：
%2</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>无法将图像保存到 %1：
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>The drawings and measurements kept for %1 could not be restored:
%2

The file %3 is left as it is, and drawings made now are not saved over it.</source>
        <translation>无法恢复为 %1 保存的绘图和测量:
%2

文件 %3 保持原样,现在绘制的内容不会覆盖保存到其中。</translation>
    </message>
    <message>
        <source>The drawings and measurements could not be kept beside %1:
%2</source>
        <translation>无法在 %1 旁边保存绘图和测量:
%2</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>比例尺</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Cancel drawing</source>
        <translation>取消绘制</translation>
    </message>
    <message>
        <source>It is the photo shown, which is kept as it was taken.</source>
        <translation>这是当前显示的照片，它将保持拍摄时的原样。</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>It is the photo shown or the file that keeps its drawings.</source>
        <translation>这是当前显示的照片或保存其绘图的文件。</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量结果</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1:
%2</source>
        <translation>无法将测量结果保存到 %1:
%2</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>保存图像…</translation>
    </message>
    <message>
        <source>Save a PNG image...</source>
        <translation>保存 PNG 图像…</translation>
    </message>
    <message>
        <source>Save a PDF image...</source>
        <translation>保存为 PDF…</translation>
    </message>
    <message>
        <source>Puts a scale bar on the picture (only for a picture with a magnification)</source>
        <translation>在图片上放置比例尺（仅限有放大倍数的图片）</translation>
    </message>
    <message>
        <source>TIFF for ImageJ (*.tif *.tiff)</source>
        <translation>用于 ImageJ 的 TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>OME-TIFF (*.ome.tif *.ome.tiff)</source>
        <translation>OME-TIFF (*.ome.tif *.ome.tiff)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ or OME-TIFF</source>
        <translation>用于 ImageJ 的 TIFF 或 OME-TIFF</translation>
    </message>
    <message>
        <source>With the drawings and measurements</source>
        <translation>包含绘图和测量</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>报告 (PDF)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>无法将报告保存到 %1：
%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading...</source>
        <translation>正在加载…</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file exists already</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>没有文件名</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>文件未打开</translation>
    </message>
    <message>
        <source>The data could not be written</source>
        <translation>无法写入数据</translation>
    </message>
    <message>
        <source>A link to nothing</source>
        <translation>指向不存在目标的链接</translation>
    </message>
    <message>
        <source>A link to something that is not a file</source>
        <translation>指向非文件对象的链接</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
</context>
<context>
    <name>ScaledTiff</name>
    <message>
        <source>The picture is empty.</source>
        <translation>图片为空。</translation>
    </message>
    <message>
        <source>The picture is too large for a TIFF file.</source>
        <translation>图片太大，无法保存为 TIFF 文件。</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings cannot be read</source>
        <translation>无法读取设置</translation>
    </message>
    <message>
        <source>The settings could not be written in full</source>
        <translation>无法完整写入设置</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>无法将设置保存到 %1：
%2</translation>
    </message>
    <message>
        <source>%1 is running already; its window was brought to the front.</source>
        <translation>%1 已在运行；已将其窗口置于最前。</translation>
    </message>
</context>
<context>
    <name>TimeLapse</name>
    <message>
        <source>There are no photos to make a video of.</source>
        <translation>没有可制作视频的照片。</translation>
    </message>
    <message>
        <source>The rate must lie above 0 and at most %1 frames per second.</source>
        <translation>帧率必须大于 0 且不超过每秒 %1 帧。</translation>
    </message>
    <message>
        <source>%1 exists already: a time-lapse video never replaces a file.</source>
        <translation>%1 已存在：延时视频绝不会替换文件。</translation>
    </message>
    <message>
        <source>%1: a time-lapse video is an .mp4 file.</source>
        <translation>%1：延时视频必须是 .mp4 文件。</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1 所在的文件夹不存在。</translation>
    </message>
    <message>
        <source>The video %1 could not be started.</source>
        <translation>无法开始写入视频 %1。</translation>
    </message>
    <message>
        <source>None of the photos could be read.</source>
        <translation>所有照片均无法读取。</translation>
    </message>
</context>
<context>
    <name>TimeLapseDialog</name>
    <message>
        <source>Time-lapse video</source>
        <translation>延时视频</translation>
    </message>
    <message>
        <source> frames per second</source>
        <translation> 帧/秒</translation>
    </message>
    <message>
        <source>Date and time of each photo</source>
        <translation>每张照片的日期和时间</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>比例尺</translation>
    </message>
    <message>
        <source>Make video</source>
        <translation>制作视频</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>Burnt in:</source>
        <translation>叠加：</translation>
    </message>
    <message>
        <source>%1 photos: the video plays for %2 s.</source>
        <translation>%1 张照片：视频时长 %2 秒。</translation>
    </message>
</context>
<context>
    <name>TimeLapseRecorder</name>
    <message>
        <source>The time-lapse video %1 could not be started.</source>
        <translation>无法开始延时视频 %1。</translation>
    </message>
</context>
</TS>
