<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AnnotationSidecar</name>
    <message>
        <source>It holds more than %1 points.</source>
        <translation>It holds more than %1 points.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>It is larger than %1 MB.</translation>
    </message>
    <message>
        <source>It is damaged (%1 at byte %2).</source>
        <translation>It is damaged (%1 at byte %2).</translation>
    </message>
    <message>
        <source>It is not a file of drawings and measurements.</source>
        <translation>It is not a file of drawings and measurements.</translation>
    </message>
    <message>
        <source>It is damaged (no version).</source>
        <translation>It is damaged (no version).</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version reads format %2).</source>
        <translation>It was written by a newer version of the program (format %1; this version reads format %2).</translation>
    </message>
    <message>
        <source>It is nested more deeply than %1 levels.</source>
        <translation>It is nested more deeply than %1 levels.</translation>
    </message>
    <message>
        <source>It is damaged (no picture size).</source>
        <translation>It is damaged (no picture size).</translation>
    </message>
    <message>
        <source>It was made for a picture of %1 × %2 pixels; this one has %3 × %4.</source>
        <translation>It was made for a picture of %1 × %2 pixels; this one has %3 × %4.</translation>
    </message>
    <message>
        <source>It is damaged (no list of items).</source>
        <translation>It is damaged (no list of items).</translation>
    </message>
    <message>
        <source>It holds more than %1 items.</source>
        <translation>It holds more than %1 items.</translation>
    </message>
    <message>
        <source>Its item %1 is damaged.</source>
        <translation>Its item %1 is damaged.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>The drawings cannot be kept: %1</source>
        <translation>The drawings cannot be kept: %1</translation>
    </message>
    <message>
        <source>It holds more than %1 characters of text.</source>
        <translation>It holds more than %1 characters of text.</translation>
    </message>
</context>
<context>
    <name>CalibrationBar</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>No history magnification detected,
please execute calibration firstly!</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Calibration “%1” made at %2 × %3, scaled to %4 × %5.</source>
        <translation>Calibration “%1” made at %2 × %3, scaled to %4 × %5.</translation>
    </message>
    <message>
        <source>Calibration “%1” for %2 × %3 in force.</source>
        <translation>Calibration “%1” for %2 × %3 in force.</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet: calibrate, or type the magnification.</source>
        <translation>No calibration “%1” for this camera yet: calibrate, or type the magnification.</translation>
    </message>
    <message>
        <source>New Calibration...</source>
        <translation>New Calibration...</translation>
    </message>
    <message>
        <source>Rename Calibration...</source>
        <translation>Rename Calibration...</translation>
    </message>
    <message>
        <source>Delete Calibration</source>
        <translation>Delete Calibration</translation>
    </message>
    <message>
        <source>Calibration “%1”, made at %2 × %3 and scaled to %4 × %5</source>
        <translation>Calibration “%1”, made at %2 × %3 and scaled to %4 × %5</translation>
    </message>
    <message>
        <source>Calibration “%1” at %2 × %3</source>
        <translation>Calibration “%1” at %2 × %3</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet</source>
        <translation>No calibration “%1” for this camera yet</translation>
    </message>
    <message>
        <source>New Calibration</source>
        <translation>New Calibration</translation>
    </message>
    <message>
        <source>Name of the objective or zoom setting:</source>
        <translation>Name of the objective or zoom setting:</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>Rename Calibration</translation>
    </message>
    <message>
        <source>Forget the calibration “%1” of every camera and size?</source>
        <translation>Forget the calibration “%1” of every camera and size?</translation>
    </message>
    <message>
        <source>“%1” cannot name a calibration: it is empty, too long or taken.</source>
        <translation>“%1” cannot name a calibration: it is empty, too long or taken.</translation>
    </message>
</context>
<context>
    <name>CameraChoice</name>
    <message>
        <source>No supported microscope found. Other cameras found: %1. Choose one in Options ▸ Camera.</source>
        <translation>No supported microscope found. Other cameras found: %1. Choose one in Options ▸ Camera.</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>Backlight compensation</translation>
    </message>
    <message>
        <source>Automatic white balance</source>
        <translation>Automatic white balance</translation>
    </message>
    <message>
        <source>White balance temperature</source>
        <translation>White balance temperature</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>Power line frequency</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>Exposure mode</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>Exposure time</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>Automatic focus</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Manual mode</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>Shutter priority</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>Aperture priority</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>The camera was disconnected.</translation>
    </message>
    <message>
        <source>%1 cannot be changed now: it is read-only, or an automatic mode sets it.</source>
        <translation>%1 cannot be changed now: it is read-only, or an automatic mode sets it.</translation>
    </message>
    <message>
        <source>The camera is busy and did not change %1. Try again.</source>
        <translation>The camera is busy and did not change %1. Try again.</translation>
    </message>
    <message>
        <source>The camera does not accept this value for %1.</source>
        <translation>The camera does not accept this value for %1.</translation>
    </message>
    <message>
        <source>The camera did not change %1 (%2).</source>
        <translation>The camera did not change %1 (%2).</translation>
    </message>
    <message>
        <source>The camera&apos;s controls cannot be reached (%1).</source>
        <translation>The camera&apos;s controls cannot be reached (%1).</translation>
    </message>
</context>
<context>
    <name>CameraControlsWindow</name>
    <message>
        <source>Camera controls</source>
        <translation>Camera controls</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Reset to defaults</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>No camera is connected.</translation>
    </message>
    <message>
        <source>This camera reports no controls.</source>
        <translation>This camera reports no controls.</translation>
    </message>
</context>
<context>
    <name>CameraOptions</name>
    <message>
        <source>No camera found</source>
        <translation>No camera found</translation>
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
        <translation>Camera %1 is in use by another program; trying again.</translation>
    </message>
    <message>
        <source>Camera %1: permission denied — add the user to the video group.</source>
        <translation>Camera %1: permission denied — add the user to the video group.</translation>
    </message>
    <message>
        <source>Camera %1 is not ready yet; trying again.</source>
        <translation>Camera %1 is not ready yet; trying again.</translation>
    </message>
    <message>
        <source>Camera %1 could not be opened; trying again.</source>
        <translation>Camera %1 could not be opened; trying again.</translation>
    </message>
    <message>
        <source>The photo could not be saved to %1</source>
        <translation>The photo could not be saved to %1</translation>
    </message>
    <message>
        <source>The video could not be recorded to %1</source>
        <translation>The video could not be recorded to %1</translation>
    </message>
    <message>
        <source>The video could not be written to %1</source>
        <translation>The video could not be written to %1</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>Select Image Files</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 was not imported: %2</translation>
    </message>
    <message>
        <source>The picture %1 could not be imported</source>
        <translation>The picture %1 could not be imported</translation>
    </message>
    <message>
        <source>The recording into %1 stopped: %2. What was recorded until then is kept.</source>
        <translation>The recording into %1 stopped: %2. What was recorded until then is kept.</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Recording stopped</translation>
    </message>
    <message>
        <source>Connecting to the camera…</source>
        <translation>Connecting to the camera…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connecting to %1…</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Photos Directory</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videos Directory</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>REC %1 · %2</source>
        <translation>REC %1 · %2</translation>
    </message>
    <message>
        <source>The time-lapse video %1 holds %2 frames.</source>
        <translation>The time-lapse video %1 holds %2 frames.</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>Movies (*.mp4)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>These files could not be saved:</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Move the %1 files of this gallery to the trash?</source>
        <translation>Move the %1 files of this gallery to the trash?</translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:</source>
        <translation>These files could not be moved to the trash:</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>All pictures (%1)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>JPEG pictures (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>TIFF pictures (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>BMP pictures (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <translation>%1 already exists in %2.</translation>
    </message>
    <message>
        <source>Replace it with the gallery&apos;s file, skip this file, or keep both (the copy gets a new name)?</source>
        <translation>Replace it with the gallery&apos;s file, skip this file, or keep both (the copy gets a new name)?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Keep Both</translation>
    </message>
    <message>
        <source>Do the same for the other files of the same names</source>
        <translation>Do the same for the other files of the same names</translation>
    </message>
    <message>
        <source>Save All Into Folder</source>
        <translation>Save All Into Folder</translation>
    </message>
</context>
<context>
    <name>FocusStack</name>
    <message>
        <source>Picture %1 of the stack could not be read.</source>
        <translation>Picture %1 of the stack could not be read.</translation>
    </message>
    <message>
        <source>Picture %1 is %2 × %3 pixels and picture %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>Picture %1 is %2 × %3 pixels and picture %4 %5 × %6: the pictures of a focus stack must all be the same size.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>A focus stack needs at least two pictures.</translation>
    </message>
    <message>
        <source>Picture %1 is too small to be fused.</source>
        <translation>Picture %1 is too small to be fused.</translation>
    </message>
</context>
<context>
    <name>FocusStackCommand</name>
    <message>
        <source>--height-map needs the name of a picture to write.</source>
        <translation>--height-map needs the name of a picture to write.</translation>
    </message>
    <message>
        <source>Usage: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</source>
        <translation>Usage: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</translation>
    </message>
    <message>
        <source>Pictures that could not be aligned and were fused where they lay: %1.</source>
        <translation>Pictures that could not be aligned and were fused where they lay: %1.</translation>
    </message>
</context>
<context>
    <name>FocusStackJob</name>
    <message>
        <source>%1 exists already: a fused picture never replaces a file.</source>
        <translation>%1 exists already: a fused picture never replaces a file.</translation>
    </message>
    <message>
        <source>%1: the result can be written as a JPEG, PNG, BMP or TIFF file (.jpg, .png, .bmp, .tif).</source>
        <translation>%1: the result can be written as a JPEG, PNG, BMP or TIFF file (.jpg, .png, .bmp, .tif).</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>The folder of %1 does not exist.</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>A focus stack needs at least two pictures.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 does not exist.</translation>
    </message>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 is not a picture file.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 cannot be read as a picture.</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels and %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>%1 is %2 × %3 pixels and %4 %5 × %6: the pictures of a focus stack must all be the same size.</translation>
    </message>
    <message>
        <source>The height map needs a name of its own.</source>
        <translation>The height map needs a name of its own.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 could not be read: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>FocusStackPanel</name>
    <message>
        <source>Focus stack</source>
        <translation>Focus stack</translation>
    </message>
    <message>
        <source>The program steps the camera&apos;s focus through the specimen and keeps one frame at each step.</source>
        <translation>The program steps the camera&apos;s focus through the specimen and keeps one frame at each step.</translation>
    </message>
    <message>
        <source>Press Start, turn the focus wheel slowly through the whole specimen, then press Stop.</source>
        <translation>Press Start, turn the focus wheel slowly through the whole specimen, then press Stop.</translation>
    </message>
    <message>
        <source>Focus range</source>
        <translation>Focus range</translation>
    </message>
    <message>
        <source>The whole range of the focus</source>
        <translation>The whole range of the focus</translation>
    </message>
    <message>
        <source>From the near point to the far point</source>
        <translation>From the near point to the far point</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Focus:</translation>
    </message>
    <message>
        <source>Set near point</source>
        <translation>Set near point</translation>
    </message>
    <message>
        <source>Set far point</source>
        <translation>Set far point</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Steps:</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>No camera delivers a picture.</source>
        <translation>No camera delivers a picture.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>Near point: %1, far point: %2</source>
        <translation>Near point: %1, far point: %2</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>Frames: %1</translation>
    </message>
    <message>
        <source>Fewer than two different frames were kept: turn the focus further through the specimen.</source>
        <translation>Fewer than two different frames were kept: turn the focus further through the specimen.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>Combining %1 frames into one sharp picture...</source>
        <translation>Combining %1 frames into one sharp picture...</translation>
    </message>
    <message>
        <source>The frames were combined into one sharp picture.</source>
        <translation>The frames were combined into one sharp picture.</translation>
    </message>
    <message>
        <source>The frames could not be combined.</source>
        <translation>The frames could not be combined.</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Press Esc to exit full-screen mode</translation>
    </message>
</context>
<context>
    <name>GalleryCommands</name>
    <message>
        <source>Combine into one sharp picture...</source>
        <translation>Combine into one sharp picture...</translation>
    </message>
    <message>
        <source>Make time-lapse video...</source>
        <translation>Make time-lapse video...</translation>
    </message>
    <message>
        <source>Select at least two photos of the same field, each sharp somewhere else.</source>
        <translation>Select at least two photos of the same field, each sharp somewhere else.</translation>
    </message>
    <message>
        <source>Combining %1 photos into one sharp picture...</source>
        <translation>Combining %1 photos into one sharp picture...</translation>
    </message>
    <message>
        <source>The sharp picture %1 was added to the gallery.</source>
        <translation>The sharp picture %1 was added to the gallery.</translation>
    </message>
    <message>
        <source>Select at least two photos, or take a timed series first.</source>
        <translation>Select at least two photos, or take a timed series first.</translation>
    </message>
    <message>
        <source>Making a time-lapse video of %1 photos...</source>
        <translation>Making a time-lapse video of %1 photos...</translation>
    </message>
    <message>
        <source>The time-lapse video %1 was added to the gallery.</source>
        <translation>The time-lapse video %1 was added to the gallery.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Please wait</translation>
    </message>
</context>
<context>
    <name>GalleryFiles</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 cannot be found</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>The file cannot be found. Is its drive or network folder connected?</source>
        <translation>The file cannot be found. Is its drive or network folder connected?</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>The photo folder &quot;%1&quot; cannot be used now; photos are saved in %2 until it can.</source>
        <translation>The photo folder &quot;%1&quot; cannot be used now; photos are saved in %2 until it can.</translation>
    </message>
    <message>
        <source>The video folder &quot;%1&quot; cannot be used now; videos are saved in %2 until it can.</source>
        <translation>The video folder &quot;%1&quot; cannot be used now; videos are saved in %2 until it can.</translation>
    </message>
</context>
<context>
    <name>LiveFocusStack</name>
    <message>
        <source>This camera has no focus the program can set: turn the focus by hand and collect the frames as it changes.</source>
        <translation>This camera has no focus the program can set: turn the focus by hand and collect the frames as it changes.</translation>
    </message>
    <message>
        <source>The camera&apos;s automatic focus could not be turned off.</source>
        <translation>The camera&apos;s automatic focus could not be turned off.</translation>
    </message>
    <message>
        <source>The camera did not move its focus to %1.</source>
        <translation>The camera did not move its focus to %1.</translation>
    </message>
    <message>
        <source>No picture came from the camera while the focus was stepped.</source>
        <translation>No picture came from the camera while the focus was stepped.</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Adjust magnification</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Actual dimension:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Adjusted magnification:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Use adjusted mag. as measure mag.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Measured now:</source>
        <translation>Measured now:</translation>
    </message>
    <message>
        <source>µm per pixel:</source>
        <translation>µm per pixel:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MagnificationEdit</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Type a magnification from 1 to %1, such as 40 or 12.5.</source>
        <translation>Type a magnification from 1 to %1, such as 40 or 12.5.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Magnification:</source>
        <translation>Magnification:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>No device detected, please connect your Microscope directly to your PC USB port!</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>About us...</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>Kestrane Pro</source>
        <translation>Kestrane Pro</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Photos Directory</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videos Directory</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Fullscreen mode</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Crossing</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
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
        <translation>Camera controls...</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Scale Bar</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>Stretch to fit</translation>
    </message>
    <message>
        <source>The manual %1 is not installed.</source>
        <translation>The manual %1 is not installed.</translation>
    </message>
    <message>
        <source>No program to show %1 was found.</source>
        <translation>No program to show %1 was found.</translation>
    </message>
    <message>
        <source>Focus stack...</source>
        <translation>Focus stack...</translation>
    </message>
</context>
<context>
    <name>MeasureAbstract</name>
    <message>
        <source>(not calibrated)</source>
        <translation>(not calibrated)</translation>
    </message>
</context>
<context>
    <name>MeasurementPanel</name>
    <message>
        <source>Measurements</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>TIFF for ImageJ...</source>
        <translation>TIFF for ImageJ...</translation>
    </message>
    <message>
        <source>The picture as a TIFF for ImageJ or as an OME-TIFF, which measuring programs open at its scale</source>
        <translation>The picture as a TIFF for ImageJ or as an OME-TIFF, which measuring programs open at its scale</translation>
    </message>
    <message>
        <source>Report (PDF)...</source>
        <translation>Report (PDF)...</translation>
    </message>
    <message>
        <source>Length (%1)</source>
        <translation>Length (%1)</translation>
    </message>
    <message>
        <source>Diameter D (%1)</source>
        <translation>Diameter D (%1)</translation>
    </message>
    <message>
        <source>Radius R (%1)</source>
        <translation>Radius R (%1)</translation>
    </message>
    <message>
        <source>Circumference C (%1)</source>
        <translation>Circumference C (%1)</translation>
    </message>
    <message>
        <source>Area S (%1)</source>
        <translation>Area S (%1)</translation>
    </message>
    <message>
        <source>Angle (%1)</source>
        <translation>Angle (%1)</translation>
    </message>
    <message>
        <source>Interior angle (%1)</source>
        <translation>Interior angle (%1)</translation>
    </message>
    <message>
        <source>The length of a line; of a continuous line, the sum of its segments (Σ on the picture)</source>
        <translation>The length of a line; of a continuous line, the sum of its segments (Σ on the picture)</translation>
    </message>
    <message>
        <source>D: the diameter of a circle</source>
        <translation>D: the diameter of a circle</translation>
    </message>
    <message>
        <source>R: the radius of a circle</source>
        <translation>R: the radius of a circle</translation>
    </message>
    <message>
        <source>C: the circumference of a circle, 2πR</source>
        <translation>C: the circumference of a circle, 2πR</translation>
    </message>
    <message>
        <source>S: the area of a circle, πR², in the square of the unit</source>
        <translation>S: the area of a circle, πR², in the square of the unit</translation>
    </message>
    <message>
        <source>The angle from the first arm to the second, counter-clockwise, 0 to 360°, as the picture shows it</source>
        <translation>The angle from the first arm to the second, counter-clockwise, 0 to 360°, as the picture shows it</translation>
    </message>
    <message>
        <source>The angle between the two arms, 0 to 180°</source>
        <translation>The angle between the two arms, 0 to 180°</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standard deviation</translation>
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
        <translation>The name given to the measurement; double-click to edit it</translation>
    </message>
    <message>
        <source>The first point of the measurement, in pixels of the picture</source>
        <translation>The first point of the measurement, in pixels of the picture</translation>
    </message>
</context>
<context>
    <name>MeasurementReport</name>
    <message>
        <source>Date: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Camera: %1</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>not recorded in the file</translation>
    </message>
    <message>
        <source>Picture: %1 × %2 pixels</source>
        <translation>Picture: %1 × %2 pixels</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Calibration: %1</translation>
    </message>
    <message>
        <source>Measurement report: %1</source>
        <translation>Measurement report: %1</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Diameter Circle</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Radius Circle</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Continuous Line</translation>
    </message>
    <message>
        <source>Magnification %1×, %2 µm per pixel</source>
        <translation>Magnification %1×, %2 µm per pixel</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification, so values in %1 are nominal (≈), not measured.</source>
        <translation>Not calibrated: the picture has no magnification, so values in %1 are nominal (≈), not measured.</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification; lengths are in pixels.</source>
        <translation>Not calibrated: the picture has no magnification; lengths are in pixels.</translation>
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
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>StartTime</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Interval(sec):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Video time(sec):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Total Number:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Captured Number:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>The start time must be later than the current system time!</translation>
    </message>
    <message>
        <source>The video time must be at least one second!</source>
        <translation>The video time must be at least one second!</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Start now</translation>
    </message>
    <message>
        <source>Start the series as soon as Start is pressed. Setting a start time turns this off.</source>
        <translation>Start the series as soon as Start is pressed. Setting a start time turns this off.</translation>
    </message>
    <message>
        <source>Recording video %1</source>
        <translation>Recording video %1</translation>
    </message>
    <message>
        <source>First capture in %1</source>
        <translation>First capture in %1</translation>
    </message>
    <message>
        <source>%1 of %2 taken, next in %3</source>
        <translation>%1 of %2 taken, next in %3</translation>
    </message>
    <message>
        <source>%1 taken, next in %2</source>
        <translation>%1 taken, next in %2</translation>
    </message>
    <message>
        <source>Into one time-lapse video</source>
        <translation>Into one time-lapse video</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Solid line</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Dash line</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Dot line</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Dash dot line</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Dash dot dot line</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Line Width</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>The picture file is damaged or cut short.</source>
        <translation>The picture file is damaged or cut short.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>The picture file cannot be read.</translation>
    </message>
    <message>
        <source>The picture file is too large.</source>
        <translation>The picture file is too large.</translation>
    </message>
    <message>
        <source>This kind of picture file cannot take a new resolution without losing quality.</source>
        <translation>This kind of picture file cannot take a new resolution without losing quality.</translation>
    </message>
    <message>
        <source>The picture file holds more than one picture.</source>
        <translation>The picture file holds more than one picture.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Remove Pictures</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Do you really want to remove the selected photos?</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Cannot write file %1: %2.</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Open containing folder</translation>
    </message>
    <message>
        <source>Remove missing entries</source>
        <translation>Remove missing entries</translation>
    </message>
    <message>
        <source>The files of all entries can be found.</source>
        <translation>The files of all entries can be found.</translation>
    </message>
    <message>
        <source>Entries whose files cannot be found: %1.
Is their drive or network folder connected?
Remove these entries from the gallery? The files themselves are not touched.</source>
        <translation>Entries whose files cannot be found: %1.
Is their drive or network folder connected?
Remove these entries from the gallery? The files themselves are not touched.</translation>
    </message>
    <message>
        <source>%1 cannot be found. Is its drive or network folder connected?</source>
        <translation>%1 cannot be found. Is its drive or network folder connected?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found. Is its drive or network folder connected?</source>
        <translation>The folder %1 cannot be found. Is its drive or network folder connected?</translation>
    </message>
    <message>
        <source>No program to show the folder %1 was found. Install a file manager, or open the folder yourself.</source>
        <translation>No program to show the folder %1 was found. Install a file manager, or open the folder yourself.</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>it is not a picture that can be read</translation>
    </message>
    <message>
        <source>its picture size cannot be read</source>
        <translation>its picture size cannot be read</translation>
    </message>
    <message>
        <source>the picture is too large to decode (%1 × %2 pixels)</source>
        <translation>the picture is too large to decode (%1 × %2 pixels)</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>FullScreen mode</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Service not available</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Media Stalled</translation>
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
        <translation>Image Preview</translation>
    </message>
    <message>
        <source>The picture %1 is too large to open (%2 × %3 pixels).</source>
        <translation>The picture %1 is too large to open (%2 × %3 pixels).</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Adjust Preview size</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Any Angle Line</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Continuous Line</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Radius Circle</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Diameter Circle</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Three Points Angle</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Set Magnification</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Set Picture Magnification</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Set Capture Magnification</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Reset Magnification</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Reset Picture Magnification</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Reset Capture Magnification</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Line Properties</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Line Color</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Text Properties</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Choose Font</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Text Color</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Set Units</translation>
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
        <translation>Tools</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copy file</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Magnification: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Set Picture Maginification</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Set Capture Maginification</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>The Image has been modified.
Do you want to save the changes?</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>The magnification could not be written into %1:
%2</source>
        <translation>The magnification could not be written into %1:
%2</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>The picture could not be saved to %1:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>The drawings and measurements kept for %1 could not be restored:
%2

The file %3 is left as it is, and drawings made now are not saved over it.</source>
        <translation>The drawings and measurements kept for %1 could not be restored:
%2

The file %3 is left as it is, and drawings made now are not saved over it.</translation>
    </message>
    <message>
        <source>The drawings and measurements could not be kept beside %1:
%2</source>
        <translation>The drawings and measurements could not be kept beside %1:
%2</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Scale Bar</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Cancel drawing</source>
        <translation>Cancel drawing</translation>
    </message>
    <message>
        <source>It is the photo shown, which is kept as it was taken.</source>
        <translation>It is the photo shown, which is kept as it was taken.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>It is the photo shown or the file that keeps its drawings.</source>
        <translation>It is the photo shown or the file that keeps its drawings.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1:
%2</source>
        <translation>The measurements could not be saved to %1:
%2</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Save image...</translation>
    </message>
    <message>
        <source>Save a PNG image...</source>
        <translation>Save a PNG image...</translation>
    </message>
    <message>
        <source>Save a PDF image...</source>
        <translation>Save a PDF image...</translation>
    </message>
    <message>
        <source>Puts a scale bar on the picture (only for a picture with a magnification)</source>
        <translation>Puts a scale bar on the picture (only for a picture with a magnification)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ (*.tif *.tiff)</source>
        <translation>TIFF for ImageJ (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>OME-TIFF (*.ome.tif *.ome.tiff)</source>
        <translation>OME-TIFF (*.ome.tif *.ome.tiff)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ or OME-TIFF</source>
        <translation>TIFF for ImageJ or OME-TIFF</translation>
    </message>
    <message>
        <source>With the drawings and measurements</source>
        <translation>With the drawings and measurements</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>Report (PDF)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>The report could not be saved to %1:
%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file exists already</source>
        <translation>The file exists already</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>No file name</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>The file is not open</translation>
    </message>
    <message>
        <source>The data could not be written</source>
        <translation>The data could not be written</translation>
    </message>
    <message>
        <source>A link to nothing</source>
        <translation>A link to nothing</translation>
    </message>
    <message>
        <source>A link to something that is not a file</source>
        <translation>A link to something that is not a file</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Not a regular file</translation>
    </message>
</context>
<context>
    <name>ScaledTiff</name>
    <message>
        <source>The picture is empty.</source>
        <translation>The picture is empty.</translation>
    </message>
    <message>
        <source>The picture is too large for a TIFF file.</source>
        <translation>The picture is too large for a TIFF file.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings cannot be read</source>
        <translation>The settings cannot be read</translation>
    </message>
    <message>
        <source>The settings could not be written in full</source>
        <translation>The settings could not be written in full</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>The settings could not be saved to %1:
%2</translation>
    </message>
    <message>
        <source>%1 is running already; its window was brought to the front.</source>
        <translation>%1 is running already; its window was brought to the front.</translation>
    </message>
</context>
<context>
    <name>TimeLapse</name>
    <message>
        <source>There are no photos to make a video of.</source>
        <translation>There are no photos to make a video of.</translation>
    </message>
    <message>
        <source>The rate must lie above 0 and at most %1 frames per second.</source>
        <translation>The rate must lie above 0 and at most %1 frames per second.</translation>
    </message>
    <message>
        <source>%1 exists already: a time-lapse video never replaces a file.</source>
        <translation>%1 exists already: a time-lapse video never replaces a file.</translation>
    </message>
    <message>
        <source>%1: a time-lapse video is an .mp4 file.</source>
        <translation>%1: a time-lapse video is an .mp4 file.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>The folder of %1 does not exist.</translation>
    </message>
    <message>
        <source>The video %1 could not be started.</source>
        <translation>The video %1 could not be started.</translation>
    </message>
    <message>
        <source>None of the photos could be read.</source>
        <translation>None of the photos could be read.</translation>
    </message>
</context>
<context>
    <name>TimeLapseDialog</name>
    <message>
        <source>Time-lapse video</source>
        <translation>Time-lapse video</translation>
    </message>
    <message>
        <source> frames per second</source>
        <translation> frames per second</translation>
    </message>
    <message>
        <source>Date and time of each photo</source>
        <translation>Date and time of each photo</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>Scale bar</translation>
    </message>
    <message>
        <source>Make video</source>
        <translation>Make video</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Rate:</translation>
    </message>
    <message>
        <source>Burnt in:</source>
        <translation>Burnt in:</translation>
    </message>
    <message>
        <source>%1 photos: the video plays for %2 s.</source>
        <translation>%1 photos: the video plays for %2 s.</translation>
    </message>
</context>
<context>
    <name>TimeLapseRecorder</name>
    <message>
        <source>The time-lapse video %1 could not be started.</source>
        <translation>The time-lapse video %1 could not be started.</translation>
    </message>
</context>
</TS>
