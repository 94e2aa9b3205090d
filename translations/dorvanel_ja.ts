<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AccessibleFormWindow</name>
    <message>
        <source>Runs the drawing animation over the picture</source>
        <translation>画像の上で描画アニメーションを実行します</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a night photograph; a click on it runs a drawing animation over it.</source>
        <translation>夜の写真を表示します。写真をクリックすると、その上で描画アニメーションが実行されます。</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
</source>
        <translation>使い方: %1 [オプション]...
</translation>
    </message>
    <message>
        <source>      --slow-motion[=SECONDS]  play every run slowly in the window, over SECONDS
                               (as the menu last set it, else 10)
</source>
        <translation>      --slow-motion[=秒数]     すべてのアニメーションをウィンドウ内で秒数をかけて
                               ゆっくり再生する (メニューで最後に設定した長さ、
                               なければ 10)
</translation>
    </message>
    <message>
        <source>      --screensaver            show runs one after another, full screen, until a key,
                               a click or a move of the pointer
</source>
        <translation>      --screensaver            キー、クリック、ポインタの移動があるまで、全画面で
                               アニメーションを次々に表示する
</translation>
    </message>
    <message>
        <source>      --root                   the screensaver as an XScreenSaver hack, drawn into
                               XScreenSaver&apos;s window, else over the screen (X11)
</source>
        <translation>      --root                   XScreenSaver のモジュールとしてのスクリーンセーバー。
                               XScreenSaver のウィンドウに、なければ画面全体に
                               描く (X11)
</translation>
    </message>
    <message>
        <source>      --window-id=ID           the screensaver drawn into the X11 window ID
</source>
        <translation>      --window-id=ID           X11 ウィンドウ ID に描くスクリーンセーバー
</translation>
    </message>
    <message>
        <source>      --help                   display this help and exit
      --version                output version information and exit

Qt&apos;s own options are taken too, among them -platform NAME (xcb, wayland, ...),
-style NAME and -reverse.
</source>
        <translation>      --help                   このヘルプを表示して終了する
      --version                バージョン情報を表示して終了する

Qt 自身のオプションも使えます。例: -platform 名前 (xcb、wayland など)、
-style 名前、-reverse。
</translation>
    </message>
    <message>
        <source>Once a run has ended, Ctrl+Shift+S saves it as a movie (%1).
</source>
        <translation>アニメーションが終わると、Ctrl+Shift+S でそれを動画 (%1) として
保存できます。
</translation>
    </message>
    <message>
        <source>Ctrl+R plays the last run again slowly; Ctrl+M plays every run slowly. While a
run plays, Space pauses, Left and Right step, Home and End go to its start and
end, Escape stops it.
</source>
        <translation>Ctrl+R で最後のアニメーションをもう一度ゆっくり再生し、Ctrl+M ですべての
アニメーションをゆっくり再生します。再生中は Space で一時停止、左右の矢印
キーで 1 ステップずつ移動、Home と End で最初と最後へ移動し、Esc で再生を
終えます。
</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P saves the picture as a poster (%1, larger than the
screen), Ctrl+P prints it.
</source>
        <translation>Ctrl+Shift+P で画像をポスター (%1、画面より大きく) として保存し、
Ctrl+P で印刷します。
</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>In the window: a click on the picture, F5 or the context menu&apos;s Run starts a run;
Ctrl+Shift+C copies the picture, Ctrl+S saves it. F11 shows the window full
screen, and Escape leaves it.
</source>
        <translation>ウィンドウでは、画像のクリック、F5、またはコンテキストメニューの「実行」で
アニメーションが始まります。Ctrl+Shift+C で画像をコピーし、Ctrl+S で保存
します。F11 で全画面表示になり、Esc で戻ります。
</translation>
    </message>
</context>
<context>
    <name>MovieDialog</name>
    <message>
        <source>Save Run As Movie</source>
        <translation>アニメーションを動画として保存</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <translation>毎秒 %1 フレーム</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>長さ(&amp;L):</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>フレームレート(&amp;R):</translation>
    </message>
</context>
<context>
    <name>MovieEncoder</name>
    <message>
        <source>the window has no picture to make a movie of</source>
        <translation>ウィンドウに動画にする画像がありません</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg cannot write %1 files</source>
        <translation>このシステムの FFmpeg は %1 ファイルを書き出せません</translation>
    </message>
    <message>
        <source>FFmpeg cannot convert the frames for the %1 encoder</source>
        <translation>FFmpeg は %1 エンコーダー用にフレームを変換できません</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg has no %1 encoder for .%2 files</source>
        <translation>このシステムの FFmpeg には .%2 ファイル用の %1 エンコーダーがありません</translation>
    </message>
    <message>
        <source>the %1 encoder does not start: %2</source>
        <translation>%1 エンコーダーが起動しません: %2</translation>
    </message>
    <message>
        <source>a frame of %1 × %2 pixels in a movie of %3 × %4</source>
        <translation>%3 × %4 の動画に %1 × %2 ピクセルのフレームがあります</translation>
    </message>
    <message>
        <source>the movie encoder cannot be loaded (%1)</source>
        <translation>動画エンコーダーを読み込めません (%1)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s palette filters are missing</source>
        <translation>FFmpeg のパレットフィルターがありません</translation>
    </message>
</context>
<context>
    <name>MovieFormat</name>
    <message>
        <source>MP4 movie, H.264</source>
        <translation>MP4 動画、H.264</translation>
    </message>
    <message>
        <source>WebM movie, VP9</source>
        <translation>WebM 動画、VP9</translation>
    </message>
    <message>
        <source>Animated WebP image</source>
        <translation>アニメーション WebP 画像</translation>
    </message>
    <message>
        <source>Animated GIF image</source>
        <translation>アニメーション GIF 画像</translation>
    </message>
</context>
<context>
    <name>MovieSaving</name>
    <message>
        <source>Save Run As &amp;Movie…</source>
        <translation>アニメーションを動画として保存(&amp;M)…</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>%1 を書き出しています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1
About %2 s left.</source>
        <translation>%1
残り約 %2 秒。</translation>
    </message>
    <message>
        <source>Cannot save the movie as %1: %2.</source>
        <translation>動画を %1 として保存できません: %2。</translation>
    </message>
</context>
<context>
    <name>MovieWriter</name>
    <message>
        <source>a movie&apos;s name ends in %1</source>
        <translation>動画の名前は %1 で終わります</translation>
    </message>
    <message>
        <source>a movie lasts from %1 to %2 seconds</source>
        <translation>動画の長さは %1〜%2 秒です</translation>
    </message>
    <message>
        <source>a movie has at least one frame a second</source>
        <translation>動画は毎秒 1 フレーム以上です</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the name has no extension to choose the format by (.png, .jpg)</source>
        <translation>名前に形式を決める拡張子 (.png、.jpg) がありません</translation>
    </message>
    <message>
        <source>pictures cannot be written as .%1 files</source>
        <translation>画像は .%1 ファイルとして書き出せません</translation>
    </message>
</context>
<context>
    <name>PosterDialog</name>
    <message>
        <source>Save Poster</source>
        <translation>ポスターとして保存</translation>
    </message>
    <message>
        <source>%1 × the window&apos;s size</source>
        <translation>ウィンドウの %1 倍の大きさ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>&amp;Scale (PNG, JPEG):</source>
        <translation>倍率 (PNG、JPEG)(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Page (PDF):</source>
        <translation>用紙 (PDF)(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Orientation (PDF):</source>
        <translation>向き (PDF)(&amp;O):</translation>
    </message>
</context>
<context>
    <name>PosterFormat</name>
    <message>
        <source>PNG image</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF 文書</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG 図形</translation>
    </message>
</context>
<context>
    <name>PosterSaving</name>
    <message>
        <source>the printer cannot be used</source>
        <translation>プリンターを使用できません</translation>
    </message>
    <message>
        <source>the printer did not take the page</source>
        <translation>プリンターがページを受け付けませんでした</translation>
    </message>
    <message>
        <source>Save P&amp;oster…</source>
        <translation>ポスターとして保存(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>%1 を書き込んでいます…</translation>
    </message>
    <message>
        <source>Cannot save the poster as %1: %2.</source>
        <translation>ポスターを %1 として保存できません: %2。</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>印刷しています…</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <translation>印刷できません: %1。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>the printing module cannot be loaded (%1)</source>
        <translation>印刷モジュールを読み込めません (%1)</translation>
    </message>
</context>
<context>
    <name>PosterWriter</name>
    <message>
        <source>the photograph cannot be read</source>
        <translation>写真を読み込めません</translation>
    </message>
    <message>
        <source>posters are written as %1 files</source>
        <translation>ポスターは %1 ファイルとして書き込まれます</translation>
    </message>
    <message>
        <source>the window has no drawing area to show</source>
        <translation>ウィンドウに表示する描画領域がありません</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Overflow</source>
        <translation>オーバーフローしました</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>0 で除算しました</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>プロシージャの呼び出し、または引数が不正です</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>&amp;Browse…</source>
        <translation>参照(&amp;B)…</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>ファイル(&amp;F):</translation>
    </message>
</context>
<context>
    <name>SlowMotion</name>
    <message>
        <source>Watch Run &amp;Again</source>
        <translation>もう一度再生(&amp;A)</translation>
    </message>
    <message>
        <source>Slo&amp;w Motion</source>
        <translation>スローモーション(&amp;W)</translation>
    </message>
    <message>
        <source>Slow Motion &amp;Length</source>
        <translation>スローモーションの長さ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;%1 s</source>
        <translation>%1 秒(&amp;%1)</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>&amp;Run</source>
        <translation>実行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>画像をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>名前を付けて画像を保存(&amp;S)…</translation>
    </message>
    <message>
        <source>Cannot save the picture as %1: %2.</source>
        <translation>画像を %1 として保存できません: %2。</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>名前を付けて画像を保存</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG 画像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全画面表示(&amp;F)</translation>
    </message>
</context>
</TS>
