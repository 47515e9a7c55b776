<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AnnotationSidecar</name>
    <message>
        <source>It holds more than %1 points.</source>
        <translation>点が %1 個を超えています。</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>ファイルが %1 MB を超えています。</translation>
    </message>
    <message>
        <source>It is damaged (%1 at byte %2).</source>
        <translation>ファイルが壊れています(%2 バイト目で %1)。</translation>
    </message>
    <message>
        <source>It is not a file of drawings and measurements.</source>
        <translation>描画と測定のファイルではありません。</translation>
    </message>
    <message>
        <source>It is damaged (no version).</source>
        <translation>ファイルが壊れています(バージョンがありません)。</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (format %1; this version reads format %2).</source>
        <translation>新しいバージョンのプログラムで書かれたファイルです(形式 %1。このバージョンが読めるのは形式 %2)。</translation>
    </message>
    <message>
        <source>It is nested more deeply than %1 levels.</source>
        <translation>ファイルの入れ子が %1 段を超えています。</translation>
    </message>
    <message>
        <source>It is damaged (no picture size).</source>
        <translation>ファイルが壊れています(画像サイズがありません)。</translation>
    </message>
    <message>
        <source>It was made for a picture of %1 × %2 pixels; this one has %3 × %4.</source>
        <translation>%1 × %2 ピクセルの画像用のファイルです。この画像は %3 × %4 です。</translation>
    </message>
    <message>
        <source>It is damaged (no list of items).</source>
        <translation>ファイルが壊れています(要素の一覧がありません)。</translation>
    </message>
    <message>
        <source>It holds more than %1 items.</source>
        <translation>要素が %1 個を超えています。</translation>
    </message>
    <message>
        <source>Its item %1 is damaged.</source>
        <translation>要素 %1 が壊れています。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The drawings cannot be kept: %1</source>
        <translation>描画を保存できません: %1</translation>
    </message>
    <message>
        <source>It holds more than %1 characters of text.</source>
        <translation>ファイルに %1 文字を超えるテキストが含まれています。</translation>
    </message>
</context>
<context>
    <name>CalibrationBar</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>測定を行うには、先に
キャリブレーションを実行するか、
現在の表示倍率が撮影に
適しているか確認してください。</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>保存された倍率がありません。
先にキャリブレーションを実行してください。</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Calibration “%1” made at %2 × %3, scaled to %4 × %5.</source>
        <translation>%2 × %3 で作成した校正「%1」を %4 × %5 に換算しました。</translation>
    </message>
    <message>
        <source>Calibration “%1” for %2 × %3 in force.</source>
        <translation>%2 × %3 の校正「%1」を適用しました。</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet: calibrate, or type the magnification.</source>
        <translation>このカメラにはまだ校正「%1」がありません。校正するか倍率を入力してください。</translation>
    </message>
    <message>
        <source>New Calibration...</source>
        <translation>新しい校正...</translation>
    </message>
    <message>
        <source>Rename Calibration...</source>
        <translation>校正の名前を変更...</translation>
    </message>
    <message>
        <source>Delete Calibration</source>
        <translation>校正を削除</translation>
    </message>
    <message>
        <source>Calibration “%1”, made at %2 × %3 and scaled to %4 × %5</source>
        <translation>校正「%1」(%2 × %3 で作成、%4 × %5 に換算)</translation>
    </message>
    <message>
        <source>Calibration “%1” at %2 × %3</source>
        <translation>校正「%1」(%2 × %3)</translation>
    </message>
    <message>
        <source>No calibration “%1” for this camera yet</source>
        <translation>このカメラにはまだ校正「%1」がありません</translation>
    </message>
    <message>
        <source>New Calibration</source>
        <translation>新しい校正</translation>
    </message>
    <message>
        <source>Name of the objective or zoom setting:</source>
        <translation>対物レンズまたはズーム設定の名前:</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>校正の名前を変更</translation>
    </message>
    <message>
        <source>Forget the calibration “%1” of every camera and size?</source>
        <translation>すべてのカメラとサイズの校正「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>“%1” cannot name a calibration: it is empty, too long or taken.</source>
        <translation>「%1」は校正の名前にできません。空か、長すぎるか、既に使われています。</translation>
    </message>
</context>
<context>
    <name>CameraChoice</name>
    <message>
        <source>No supported microscope found. Other cameras found: %1. Choose one in Options ▸ Camera.</source>
        <translation>対応する顕微鏡が見つかりません。ほかのカメラ: %1 台。オプション ▸ カメラ で選択してください。</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Backlight compensation</source>
        <translation>逆光補正</translation>
    </message>
    <message>
        <source>Automatic white balance</source>
        <translation>オートホワイトバランス</translation>
    </message>
    <message>
        <source>White balance temperature</source>
        <translation>ホワイトバランスの色温度</translation>
    </message>
    <message>
        <source>Power line frequency</source>
        <translation>電源周波数</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>露出モード</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>露出時間</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Automatic focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>シャッター優先</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>絞り優先</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>カメラが切断されました。</translation>
    </message>
    <message>
        <source>%1 cannot be changed now: it is read-only, or an automatic mode sets it.</source>
        <translation>%1 は現在変更できません。読み取り専用か、自動モードで設定されています。</translation>
    </message>
    <message>
        <source>The camera is busy and did not change %1. Try again.</source>
        <translation>カメラがビジー状態のため、%1 は変更されませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The camera does not accept this value for %1.</source>
        <translation>カメラは %1 にこの値を受け付けません。</translation>
    </message>
    <message>
        <source>The camera did not change %1 (%2).</source>
        <translation>カメラは %1 を変更しませんでした (%2)。</translation>
    </message>
    <message>
        <source>The camera&apos;s controls cannot be reached (%1).</source>
        <translation>カメラの設定にアクセスできません (%1)。</translation>
    </message>
</context>
<context>
    <name>CameraControlsWindow</name>
    <message>
        <source>Camera controls</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>カメラが接続されていません。</translation>
    </message>
    <message>
        <source>This camera reports no controls.</source>
        <translation>このカメラには設定項目がありません。</translation>
    </message>
</context>
<context>
    <name>CameraOptions</name>
    <message>
        <source>No camera found</source>
        <translation>カメラが見つかりません</translation>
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
        <translation>カメラ %1 は別のプログラムで使用中です。再試行しています。</translation>
    </message>
    <message>
        <source>Camera %1: permission denied — add the user to the video group.</source>
        <translation>カメラ %1: アクセスが拒否されました。ユーザーを video グループに追加してください。</translation>
    </message>
    <message>
        <source>Camera %1 is not ready yet; trying again.</source>
        <translation>カメラ %1 はまだ準備ができていません。再試行しています。</translation>
    </message>
    <message>
        <source>Camera %1 could not be opened; trying again.</source>
        <translation>カメラ %1 を開けませんでした。再試行しています。</translation>
    </message>
    <message>
        <source>The photo could not be saved to %1</source>
        <translation>写真を %1 に保存できませんでした</translation>
    </message>
    <message>
        <source>The video could not be recorded to %1</source>
        <translation>ビデオを %1 に録画できませんでした</translation>
    </message>
    <message>
        <source>The video could not be written to %1</source>
        <translation>ビデオを %1 に書き込めませんでした (ディスクがいっぱいですか?)</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>画像ファイルの選択</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 はインポートされませんでした: %2</translation>
    </message>
    <message>
        <source>The picture %1 could not be imported</source>
        <translation>画像 %1 を取り込めませんでした</translation>
    </message>
    <message>
        <source>The recording into %1 stopped: %2. What was recorded until then is kept.</source>
        <translation>%1 への録画が停止しました: %2。それまでに録画された部分は保持されます。</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>録画が停止しました</translation>
    </message>
    <message>
        <source>Connecting to the camera…</source>
        <translation>カメラに接続しています…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 に接続しています…</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>写真フォルダー</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>ビデオフォルダー</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>REC %1 · %2</source>
        <translation>録画 %1 · %2</translation>
    </message>
    <message>
        <source>The time-lapse video %1 holds %2 frames.</source>
        <translation>タイムラプス動画 %1 は %2 フレームです。</translation>
    </message>
</context>
<context>
    <name>FileOperations</name>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>ムービー (*.mp4)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>These files could not be saved:</source>
        <translation>次のファイルを保存できませんでした:</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Move the %1 files of this gallery to the trash?</source>
        <translation>このギャラリーの %1 個のファイルをごみ箱に移動しますか?</translation>
    </message>
    <message>
        <source>These files could not be moved to the trash:</source>
        <translation>次のファイルをごみ箱に移動できませんでした:</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>すべての画像 (%1)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>JPEG 画像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>TIFF pictures (*.tif *.tiff)</source>
        <translation>TIFF 画像 (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>BMP 画像 (*.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>%1 already exists in %2.</source>
        <translation>%1 は %2 に既にあります。</translation>
    </message>
    <message>
        <source>Replace it with the gallery&apos;s file, skip this file, or keep both (the copy gets a new name)?</source>
        <translation>ギャラリーのファイルで置き換えますか、このファイルをスキップしますか、それとも両方を残しますか（コピーには新しい名前が付きます）？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>両方を残す</translation>
    </message>
    <message>
        <source>Do the same for the other files of the same names</source>
        <translation>同じ名前のほかのファイルにも同じ操作を行う</translation>
    </message>
    <message>
        <source>Save All Into Folder</source>
        <translation>すべてをフォルダーに保存</translation>
    </message>
</context>
<context>
    <name>FocusStack</name>
    <message>
        <source>Picture %1 of the stack could not be read.</source>
        <translation>スタックの画像 %1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Picture %1 is %2 × %3 pixels and picture %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>画像 %1 は %2 × %3 ピクセル、画像 %4 は %5 × %6 ピクセルです。フォーカススタックの画像はすべて同じサイズである必要があります。</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>フォーカススタックには 2 枚以上の画像が必要です。</translation>
    </message>
    <message>
        <source>Picture %1 is too small to be fused.</source>
        <translation>画像 %1 は小さすぎて合成できません。</translation>
    </message>
</context>
<context>
    <name>FocusStackCommand</name>
    <message>
        <source>--height-map needs the name of a picture to write.</source>
        <translation>--height-map には書き込む画像の名前が必要です。</translation>
    </message>
    <message>
        <source>Usage: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</source>
        <translation>使い方: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...</translation>
    </message>
    <message>
        <source>Pictures that could not be aligned and were fused where they lay: %1.</source>
        <translation>位置合わせできず、そのまま合成された画像: %1 枚。</translation>
    </message>
</context>
<context>
    <name>FocusStackJob</name>
    <message>
        <source>%1 exists already: a fused picture never replaces a file.</source>
        <translation>%1 は既に存在します。合成画像がファイルを置き換えることはありません。</translation>
    </message>
    <message>
        <source>%1: the result can be written as a JPEG, PNG, BMP or TIFF file (.jpg, .png, .bmp, .tif).</source>
        <translation>%1: 結果は JPEG、PNG、BMP、TIFF ファイル (.jpg、.png、.bmp、.tif) として保存できます。</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1 のフォルダーが存在しません。</translation>
    </message>
    <message>
        <source>A focus stack needs at least two pictures.</source>
        <translation>フォーカススタックには 2 枚以上の画像が必要です。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 が存在しません。</translation>
    </message>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 は画像ファイルではありません。</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 を画像として読み込めません。</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels and %4 %5 × %6: the pictures of a focus stack must all be the same size.</source>
        <translation>%1 は %2 × %3 ピクセル、%4 は %5 × %6 ピクセルです。フォーカススタックの画像はすべて同じサイズである必要があります。</translation>
    </message>
    <message>
        <source>The height map needs a name of its own.</source>
        <translation>高さマップには別の名前が必要です。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 を書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>FocusStackPanel</name>
    <message>
        <source>Focus stack</source>
        <translation>深度合成</translation>
    </message>
    <message>
        <source>The program steps the camera&apos;s focus through the specimen and keeps one frame at each step.</source>
        <translation>プログラムがカメラのフォーカスを標本全体にわたって段階的に動かし、各ステップで 1 フレームを保持します。</translation>
    </message>
    <message>
        <source>Press Start, turn the focus wheel slowly through the whole specimen, then press Stop.</source>
        <translation>開始を押し、フォーカスノブを標本全体にわたってゆっくり回してから停止を押してください。</translation>
    </message>
    <message>
        <source>Focus range</source>
        <translation>フォーカス範囲</translation>
    </message>
    <message>
        <source>The whole range of the focus</source>
        <translation>フォーカスの全範囲</translation>
    </message>
    <message>
        <source>From the near point to the far point</source>
        <translation>近点から遠点まで</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>フォーカス:</translation>
    </message>
    <message>
        <source>Set near point</source>
        <translation>近点を設定</translation>
    </message>
    <message>
        <source>Set far point</source>
        <translation>遠点を設定</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>ステップ数:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No camera delivers a picture.</source>
        <translation>映像を送るカメラがありません。</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Near point: %1, far point: %2</source>
        <translation>近点: %1、遠点: %2</translation>
    </message>
    <message>
        <source>Frames: %1</source>
        <translation>フレーム: %1</translation>
    </message>
    <message>
        <source>Fewer than two different frames were kept: turn the focus further through the specimen.</source>
        <translation>異なるフレームが 2 枚未満しか保持されませんでした。フォーカスを標本のさらに先まで回してください。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Combining %1 frames into one sharp picture...</source>
        <translation>%1 フレームを 1 枚の鮮明な画像に合成しています…</translation>
    </message>
    <message>
        <source>The frames were combined into one sharp picture.</source>
        <translation>フレームを 1 枚の鮮明な画像に合成しました。</translation>
    </message>
    <message>
        <source>The frames could not be combined.</source>
        <translation>フレームを合成できませんでした。</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Esc キーで全画面表示を終了します</translation>
    </message>
</context>
<context>
    <name>GalleryCommands</name>
    <message>
        <source>Combine into one sharp picture...</source>
        <translation>1 枚の鮮明な画像に合成…</translation>
    </message>
    <message>
        <source>Make time-lapse video...</source>
        <translation>タイムラプス動画を作成…</translation>
    </message>
    <message>
        <source>Select at least two photos of the same field, each sharp somewhere else.</source>
        <translation>同じ視野の写真を 2 枚以上、それぞれ別の場所にピントが合ったものを選択してください。</translation>
    </message>
    <message>
        <source>Combining %1 photos into one sharp picture...</source>
        <translation>%1 枚の写真を 1 枚の鮮明な画像に合成しています…</translation>
    </message>
    <message>
        <source>The sharp picture %1 was added to the gallery.</source>
        <translation>鮮明な画像 %1 をギャラリーに追加しました。</translation>
    </message>
    <message>
        <source>Select at least two photos, or take a timed series first.</source>
        <translation>写真を 2 枚以上選択するか、先にタイマー撮影を行ってください。</translation>
    </message>
    <message>
        <source>Making a time-lapse video of %1 photos...</source>
        <translation>%1 枚の写真からタイムラプス動画を作成しています…</translation>
    </message>
    <message>
        <source>The time-lapse video %1 was added to the gallery.</source>
        <translation>タイムラプス動画 %1 をギャラリーに追加しました。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
</context>
<context>
    <name>GalleryFiles</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 cannot be found</source>
        <translation>%1 が見つかりません</translation>
    </message>
</context>
<context>
    <name>GalleryModel</name>
    <message>
        <source>The file cannot be found. Is its drive or network folder connected?</source>
        <translation>ファイルが見つかりません。ドライブまたはネットワークフォルダーは接続されていますか？</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>The photo folder &quot;%1&quot; cannot be used now; photos are saved in %2 until it can.</source>
        <translation>写真フォルダー「%1」は現在使用できません。使用できるようになるまで写真は %2 に保存されます。</translation>
    </message>
    <message>
        <source>The video folder &quot;%1&quot; cannot be used now; videos are saved in %2 until it can.</source>
        <translation>ビデオフォルダー「%1」は現在使用できません。使用できるようになるまでビデオは %2 に保存されます。</translation>
    </message>
</context>
<context>
    <name>LiveFocusStack</name>
    <message>
        <source>This camera has no focus the program can set: turn the focus by hand and collect the frames as it changes.</source>
        <translation>このカメラにはプログラムで設定できるフォーカスがありません。手でフォーカスを回し、変化に合わせてフレームを集めてください。</translation>
    </message>
    <message>
        <source>The camera&apos;s automatic focus could not be turned off.</source>
        <translation>カメラのオートフォーカスをオフにできませんでした。</translation>
    </message>
    <message>
        <source>The camera did not move its focus to %1.</source>
        <translation>カメラのフォーカスを %1 に移動できませんでした。</translation>
    </message>
    <message>
        <source>No picture came from the camera while the focus was stepped.</source>
        <translation>フォーカスを段階的に動かしている間、カメラから画像が届きませんでした。</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>倍率の調整</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>実際の寸法:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>調整後の倍率:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>調整後の倍率を測定に使用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Measured now:</source>
        <translation>現在の測定値:</translation>
    </message>
    <message>
        <source>µm per pixel:</source>
        <translation>1 ピクセルあたりの µm:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MagnificationEdit</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Type a magnification from 1 to %1, such as 40 or 12.5.</source>
        <translation>1 から %1 までの倍率を入力してください（例: 40、12.5）。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Magnification:</source>
        <translation>倍率:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>インポート…</translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>デバイスが見つかりません。顕微鏡をパソコンの USB ポートに直接接続してください。</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>バージョン情報…</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>Kestrane Pro</source>
        <translation>Kestrane Pro</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>写真フォルダー</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>ビデオフォルダー</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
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
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>十字線</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Camera controls...</source>
        <translation>カメラ設定…</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>スケールバー</translation>
    </message>
    <message>
        <source>Stretch to fit</source>
        <translation>引き伸ばして合わせる</translation>
    </message>
    <message>
        <source>The manual %1 is not installed.</source>
        <translation>マニュアル %1 がインストールされていません。</translation>
    </message>
    <message>
        <source>No program to show %1 was found.</source>
        <translation>%1 を表示するプログラムが見つかりません。</translation>
    </message>
    <message>
        <source>Focus stack...</source>
        <translation>深度合成…</translation>
    </message>
</context>
<context>
    <name>MeasureAbstract</name>
    <message>
        <source>(not calibrated)</source>
        <translation>(未校正)</translation>
    </message>
</context>
<context>
    <name>MeasurementPanel</name>
    <message>
        <source>Measurements</source>
        <translation>測定値</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV をエクスポート...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>TIFF for ImageJ...</source>
        <translation>ImageJ 用 TIFF…</translation>
    </message>
    <message>
        <source>The picture as a TIFF for ImageJ or as an OME-TIFF, which measuring programs open at its scale</source>
        <translation>測定ソフトが正しい縮尺で開ける ImageJ 用 TIFF または OME-TIFF として画像を保存</translation>
    </message>
    <message>
        <source>Report (PDF)...</source>
        <translation>レポート (PDF)…</translation>
    </message>
    <message>
        <source>Length (%1)</source>
        <translation>長さ (%1)</translation>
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
        <translation>円周 C (%1)</translation>
    </message>
    <message>
        <source>Area S (%1)</source>
        <translation>面積 S (%1)</translation>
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
        <translation>線の長さ。連続線では各区間の合計 (画像上の Σ)</translation>
    </message>
    <message>
        <source>D: the diameter of a circle</source>
        <translation>D: 円の直径</translation>
    </message>
    <message>
        <source>R: the radius of a circle</source>
        <translation>R: 円の半径</translation>
    </message>
    <message>
        <source>C: the circumference of a circle, 2πR</source>
        <translation>C: 円周、2πR</translation>
    </message>
    <message>
        <source>S: the area of a circle, πR², in the square of the unit</source>
        <translation>S: 円の面積、πR²、単位の 2 乗</translation>
    </message>
    <message>
        <source>The angle from the first arm to the second, counter-clockwise, 0 to 360°, as the picture shows it</source>
        <translation>1 本目の辺から 2 本目の辺への反時計回りの角度、0～360° (画像の表示どおり)</translation>
    </message>
    <message>
        <source>The angle between the two arms, 0 to 180°</source>
        <translation>2 本の辺のなす角、0～180°</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>The name given to the measurement; double-click to edit it</source>
        <translation>測定に付けた名前。ダブルクリックで編集します</translation>
    </message>
    <message>
        <source>The first point of the measurement, in pixels of the picture</source>
        <translation>測定の最初の点 (画像のピクセル単位)</translation>
    </message>
</context>
<context>
    <name>MeasurementReport</name>
    <message>
        <source>Date: %1</source>
        <translation>日付: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>カメラ: %1</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>ファイルに記録なし</translation>
    </message>
    <message>
        <source>Picture: %1 × %2 pixels</source>
        <translation>画像: %1 × %2 ピクセル</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>キャリブレーション: %1</translation>
    </message>
    <message>
        <source>Measurement report: %1</source>
        <translation>測定レポート: %1</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>円 (直径)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>円 (半径)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>連続線</translation>
    </message>
    <message>
        <source>Magnification %1×, %2 µm per pixel</source>
        <translation>倍率 %1×、1 ピクセルあたり %2 µm</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification, so values in %1 are nominal (≈), not measured.</source>
        <translation>未校正: 画像に倍率がないため、%1 の値は公称値 (≈) で、測定値ではありません。</translation>
    </message>
    <message>
        <source>Not calibrated: the picture has no magnification; lengths are in pixels.</source>
        <translation>未校正: 画像に倍率がありません。長さはピクセル単位です。</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>間隔 (秒):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>録画時間 (秒):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>合計数:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>撮影済み:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>開始時刻は現在のシステム時刻より後にしてください。</translation>
    </message>
    <message>
        <source>The video time must be at least one second!</source>
        <translation>録画時間は 1 秒以上にしてください。</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>今すぐ開始</translation>
    </message>
    <message>
        <source>Start the series as soon as Start is pressed. Setting a start time turns this off.</source>
        <translation>開始を押すとすぐに撮影を始めます。開始時刻を設定するとオフになります。</translation>
    </message>
    <message>
        <source>Recording video %1</source>
        <translation>ビデオ %1 を録画中</translation>
    </message>
    <message>
        <source>First capture in %1</source>
        <translation>最初の撮影まで %1</translation>
    </message>
    <message>
        <source>%1 of %2 taken, next in %3</source>
        <translation>%2 件中 %1 件撮影済み、次まで %3</translation>
    </message>
    <message>
        <source>%1 taken, next in %2</source>
        <translation>%1 件撮影済み、次まで %2</translation>
    </message>
    <message>
        <source>Into one time-lapse video</source>
        <translation>1 本のタイムラプス動画に</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>破線</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>点線</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>一点鎖線</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>二点鎖線</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>線の太さ</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>The picture file is damaged or cut short.</source>
        <translation>画像ファイルが壊れているか、途中で切れています。</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>画像ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The picture file is too large.</source>
        <translation>画像ファイルが大きすぎます。</translation>
    </message>
    <message>
        <source>This kind of picture file cannot take a new resolution without losing quality.</source>
        <translation>この種類の画像ファイルは、画質を落とさずに解像度を変更できません。</translation>
    </message>
    <message>
        <source>The picture file holds more than one picture.</source>
        <translation>画像ファイルに複数の画像が含まれています。</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>画像を除外</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>選択した写真を除外しますか?</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>ファイル %1 を書き込めません: %2。</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>保存先のフォルダーを開く</translation>
    </message>
    <message>
        <source>Remove missing entries</source>
        <translation>見つからない項目を削除</translation>
    </message>
    <message>
        <source>The files of all entries can be found.</source>
        <translation>すべての項目のファイルが見つかりました。</translation>
    </message>
    <message>
        <source>Entries whose files cannot be found: %1.
Is their drive or network folder connected?
Remove these entries from the gallery? The files themselves are not touched.</source>
        <translation>ファイルが見つからない項目: %1 件。
ドライブまたはネットワークフォルダーは接続されていますか？
これらの項目をギャラリーから削除しますか？ファイル自体は変更されません。</translation>
    </message>
    <message>
        <source>%1 cannot be found. Is its drive or network folder connected?</source>
        <translation>%1 が見つかりません。ドライブまたはネットワークフォルダーは接続されていますか？</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found. Is its drive or network folder connected?</source>
        <translation>フォルダー %1 が見つかりません。ドライブまたはネットワークフォルダーは接続されていますか？</translation>
    </message>
    <message>
        <source>No program to show the folder %1 was found. Install a file manager, or open the folder yourself.</source>
        <translation>フォルダー %1 を表示するプログラムが見つかりません。ファイルマネージャーをインストールするか、ご自身でフォルダーを開いてください。</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is not a picture that can be read</source>
        <translation>読み取れる画像ではありません</translation>
    </message>
    <message>
        <source>its picture size cannot be read</source>
        <translation>画像のサイズを読み取れません</translation>
    </message>
    <message>
        <source>the picture is too large to decode (%1 × %2 pixels)</source>
        <translation>画像が大きすぎてデコードできません (%1 × %2 ピクセル)</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>サービスを利用できません</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer オブジェクトに有効なサービスがありません。
メディアプラグインがインストールされているか確認してください。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>メディアが停止しました</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>バッファリング中 %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>画像プレビュー</translation>
    </message>
    <message>
        <source>The picture %1 is too large to open (%2 × %3 pixels).</source>
        <translation>画像 %1 は大きすぎて開けません (%2 × %3 ピクセル)。</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>プレビューの大きさを調整</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>任意角度の直線</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>連続線</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>円 (半径)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>円 (直径)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>3 点角度</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>倍率の設定</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>画像の倍率を設定</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>撮影倍率を設定</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>倍率のリセット</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>画像の倍率をリセット</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>撮影倍率をリセット</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>線のプロパティ</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>テキストのプロパティ</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>フォントの選択</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>単位の設定</translation>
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
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>ファイルをコピー</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>倍率: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>正確な倍率を入力してください。正しくないと測定値がずれます。

 倍率 (1.00～9999.99):</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>画像の倍率</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>撮影倍率</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>画像が変更されています。
変更を保存しますか?</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>The magnification could not be written into %1:
%2</source>
        <translation>倍率を %1 に書き込めませんでした:
%2</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1:
%2</source>
        <translation>画像を %1 に保存できませんでした:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>The drawings and measurements kept for %1 could not be restored:
%2

The file %3 is left as it is, and drawings made now are not saved over it.</source>
        <translation>%1 のために保存された描画と測定を復元できませんでした:
%2

ファイル %3 はそのまま残され、これから描くものはその上に保存されません。</translation>
    </message>
    <message>
        <source>The drawings and measurements could not be kept beside %1:
%2</source>
        <translation>%1 の隣に描画と測定を保存できませんでした:
%2</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>スケールバー</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Cancel drawing</source>
        <translation>描画を取り消す</translation>
    </message>
    <message>
        <source>It is the photo shown, which is kept as it was taken.</source>
        <translation>表示中の写真です。撮影したままの状態で保持されます。</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV をエクスポート</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>It is the photo shown or the file that keeps its drawings.</source>
        <translation>表示中の写真、またはその描画を保存しているファイルです。</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>測定値</translation>
    </message>
    <message>
        <source>The measurements could not be saved to %1:
%2</source>
        <translation>測定値を %1 に保存できませんでした:
%2</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>画像を保存…</translation>
    </message>
    <message>
        <source>Save a PNG image...</source>
        <translation>PNG 画像を保存…</translation>
    </message>
    <message>
        <source>Save a PDF image...</source>
        <translation>PDF で保存…</translation>
    </message>
    <message>
        <source>Puts a scale bar on the picture (only for a picture with a magnification)</source>
        <translation>画像にスケールバーを配置します (倍率のある画像のみ)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ (*.tif *.tiff)</source>
        <translation>ImageJ 用 TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>OME-TIFF (*.ome.tif *.ome.tiff)</source>
        <translation>OME-TIFF (*.ome.tif *.ome.tiff)</translation>
    </message>
    <message>
        <source>TIFF for ImageJ or OME-TIFF</source>
        <translation>ImageJ 用 TIFF または OME-TIFF</translation>
    </message>
    <message>
        <source>With the drawings and measurements</source>
        <translation>描画と測定を含める</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>レポート (PDF)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1:
%2</source>
        <translation>レポートを %1 に保存できませんでした:
%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中…</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>The file exists already</source>
        <translation>ファイルは既に存在します</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>ファイル名がありません</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>ファイルが開かれていません</translation>
    </message>
    <message>
        <source>The data could not be written</source>
        <translation>データを書き込めませんでした</translation>
    </message>
    <message>
        <source>A link to nothing</source>
        <translation>何も指していないリンク</translation>
    </message>
    <message>
        <source>A link to something that is not a file</source>
        <translation>ファイルではないものへのリンク</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>ScaledTiff</name>
    <message>
        <source>The picture is empty.</source>
        <translation>画像が空です。</translation>
    </message>
    <message>
        <source>The picture is too large for a TIFF file.</source>
        <translation>画像が大きすぎて TIFF ファイルにできません。</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings cannot be read</source>
        <translation>設定を読み込めません</translation>
    </message>
    <message>
        <source>The settings could not be written in full</source>
        <translation>設定をすべて書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>設定を %1 に保存できませんでした:
%2</translation>
    </message>
    <message>
        <source>%1 is running already; its window was brought to the front.</source>
        <translation>%1 は既に実行中です。ウィンドウを前面に表示しました。</translation>
    </message>
</context>
<context>
    <name>TimeLapse</name>
    <message>
        <source>There are no photos to make a video of.</source>
        <translation>動画にする写真がありません。</translation>
    </message>
    <message>
        <source>The rate must lie above 0 and at most %1 frames per second.</source>
        <translation>フレームレートは 0 より大きく、毎秒 %1 フレーム以下である必要があります。</translation>
    </message>
    <message>
        <source>%1 exists already: a time-lapse video never replaces a file.</source>
        <translation>%1 は既に存在します。タイムラプス動画がファイルを置き換えることはありません。</translation>
    </message>
    <message>
        <source>%1: a time-lapse video is an .mp4 file.</source>
        <translation>%1: タイムラプス動画は .mp4 ファイルです。</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1 のフォルダーが存在しません。</translation>
    </message>
    <message>
        <source>The video %1 could not be started.</source>
        <translation>動画 %1 を開始できませんでした。</translation>
    </message>
    <message>
        <source>None of the photos could be read.</source>
        <translation>どの写真も読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>TimeLapseDialog</name>
    <message>
        <source>Time-lapse video</source>
        <translation>タイムラプス動画</translation>
    </message>
    <message>
        <source> frames per second</source>
        <translation> フレーム/秒</translation>
    </message>
    <message>
        <source>Date and time of each photo</source>
        <translation>各写真の日時</translation>
    </message>
    <message>
        <source>Scale bar</source>
        <translation>スケールバー</translation>
    </message>
    <message>
        <source>Make video</source>
        <translation>動画を作成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>フレームレート:</translation>
    </message>
    <message>
        <source>Burnt in:</source>
        <translation>焼き込み:</translation>
    </message>
    <message>
        <source>%1 photos: the video plays for %2 s.</source>
        <translation>写真 %1 枚: 動画の長さは %2 秒です。</translation>
    </message>
</context>
<context>
    <name>TimeLapseRecorder</name>
    <message>
        <source>The time-lapse video %1 could not be started.</source>
        <translation>タイムラプス動画 %1 を開始できませんでした。</translation>
    </message>
</context>
</TS>
