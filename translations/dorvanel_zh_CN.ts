<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AccessibleFormWindow</name>
    <message>
        <source>Runs the drawing animation over the picture</source>
        <translation>在图片上运行绘画动画</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a night photograph; a click on it runs a drawing animation over it.</source>
        <translation>显示一张夜景照片；点击照片即在其上运行一段绘画动画。</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
</source>
        <translation>用法：%1 [选项]...
</translation>
    </message>
    <message>
        <source>      --slow-motion[=SECONDS]  play every run slowly in the window, over SECONDS
                               (as the menu last set it, else 10)
</source>
        <translation>      --slow-motion[=秒数]     在窗口中用指定秒数慢速播放每段动画
                               (默认为菜单上次设置的时长，否则为 10)
</translation>
    </message>
    <message>
        <source>      --screensaver            show runs one after another, full screen, until a key,
                               a click or a move of the pointer
</source>
        <translation>      --screensaver            全屏依次显示动画，直到按键、点击或移动指针
</translation>
    </message>
    <message>
        <source>      --root                   the screensaver as an XScreenSaver hack, drawn into
                               XScreenSaver&apos;s window, else over the screen (X11)
</source>
        <translation>      --root                   作为 XScreenSaver 模块的屏幕保护程序，绘制在
                               XScreenSaver 的窗口中，否则覆盖整个屏幕 (X11)
</translation>
    </message>
    <message>
        <source>      --window-id=ID           the screensaver drawn into the X11 window ID
</source>
        <translation>      --window-id=ID           将屏幕保护程序绘制到 X11 窗口 ID 中
</translation>
    </message>
    <message>
        <source>      --help                   display this help and exit
      --version                output version information and exit

Qt&apos;s own options are taken too, among them -platform NAME (xcb, wayland, ...),
-style NAME and -reverse.
</source>
        <translation>      --help                   显示此帮助信息并退出
      --version                显示版本信息并退出

也接受 Qt 自身的选项，其中包括 -platform 名称 (xcb、wayland 等)、
-style 名称和 -reverse。
</translation>
    </message>
    <message>
        <source>Once a run has ended, Ctrl+Shift+S saves it as a movie (%1).
</source>
        <translation>动画结束后，按 Ctrl+Shift+S 可将其保存为视频 (%1)。
</translation>
    </message>
    <message>
        <source>Ctrl+R plays the last run again slowly; Ctrl+M plays every run slowly. While a
run plays, Space pauses, Left and Right step, Home and End go to its start and
end, Escape stops it.
</source>
        <translation>按 Ctrl+R 可再次慢速播放最后一段动画；Ctrl+M 让每段动画都慢速播放。
播放时，空格键暂停，左右方向键逐步移动，Home 和 End 跳到开头和结尾，
Esc 停止播放。
</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P saves the picture as a poster (%1, larger than the
screen), Ctrl+P prints it.
</source>
        <translation>Ctrl+Shift+P 将图片保存为海报 (%1，比屏幕更大)，
Ctrl+P 打印图片。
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
        <translation>在窗口中：点击图片、按 F5 或选择右键菜单中的“运行”即开始一段动画；
Ctrl+Shift+C 复制图片，Ctrl+S 保存图片。F11 全屏显示窗口，Esc 退出全屏。
</translation>
    </message>
</context>
<context>
    <name>MovieDialog</name>
    <message>
        <source>Save Run As Movie</source>
        <translation>将动画保存为视频</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <translation>每秒 %1 帧</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>时长(&amp;L)：</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>帧率(&amp;R)：</translation>
    </message>
</context>
<context>
    <name>MovieEncoder</name>
    <message>
        <source>the window has no picture to make a movie of</source>
        <translation>窗口没有可制作视频的图像</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg cannot write %1 files</source>
        <translation>本系统的 FFmpeg 无法写入 %1 文件</translation>
    </message>
    <message>
        <source>FFmpeg cannot convert the frames for the %1 encoder</source>
        <translation>FFmpeg 无法为 %1 编码器转换帧</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg has no %1 encoder for .%2 files</source>
        <translation>本系统的 FFmpeg 没有用于 .%2 文件的 %1 编码器</translation>
    </message>
    <message>
        <source>the %1 encoder does not start: %2</source>
        <translation>%1 编码器无法启动：%2</translation>
    </message>
    <message>
        <source>a frame of %1 × %2 pixels in a movie of %3 × %4</source>
        <translation>在 %3 × %4 的视频中出现了 %1 × %2 像素的帧</translation>
    </message>
    <message>
        <source>the movie encoder cannot be loaded (%1)</source>
        <translation>无法加载视频编码器 (%1)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s palette filters are missing</source>
        <translation>缺少 FFmpeg 的调色板滤镜</translation>
    </message>
</context>
<context>
    <name>MovieFormat</name>
    <message>
        <source>MP4 movie, H.264</source>
        <translation>MP4 视频，H.264</translation>
    </message>
    <message>
        <source>WebM movie, VP9</source>
        <translation>WebM 视频，VP9</translation>
    </message>
    <message>
        <source>Animated WebP image</source>
        <translation>WebP 动画图像</translation>
    </message>
    <message>
        <source>Animated GIF image</source>
        <translation>GIF 动画图像</translation>
    </message>
</context>
<context>
    <name>MovieSaving</name>
    <message>
        <source>Save Run As &amp;Movie…</source>
        <translation>将动画保存为视频(&amp;M)…</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>正在写入 %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1
About %2 s left.</source>
        <translation>%1
大约还剩 %2 秒。</translation>
    </message>
    <message>
        <source>Cannot save the movie as %1: %2.</source>
        <translation>无法将视频保存为 %1：%2。</translation>
    </message>
</context>
<context>
    <name>MovieWriter</name>
    <message>
        <source>a movie&apos;s name ends in %1</source>
        <translation>视频文件名以 %1 结尾</translation>
    </message>
    <message>
        <source>a movie lasts from %1 to %2 seconds</source>
        <translation>视频时长为 %1 到 %2 秒</translation>
    </message>
    <message>
        <source>a movie has at least one frame a second</source>
        <translation>视频每秒至少有一帧</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the name has no extension to choose the format by (.png, .jpg)</source>
        <translation>文件名没有可用来确定格式的扩展名 (.png、.jpg)</translation>
    </message>
    <message>
        <source>pictures cannot be written as .%1 files</source>
        <translation>图片无法写为 .%1 文件</translation>
    </message>
</context>
<context>
    <name>PosterDialog</name>
    <message>
        <source>Save Poster</source>
        <translation>保存为海报</translation>
    </message>
    <message>
        <source>%1 × the window&apos;s size</source>
        <translation>窗口大小的 %1 倍</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>&amp;Scale (PNG, JPEG):</source>
        <translation>倍数 (PNG、JPEG)(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Page (PDF):</source>
        <translation>纸张 (PDF)(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Orientation (PDF):</source>
        <translation>方向 (PDF)(&amp;O)：</translation>
    </message>
</context>
<context>
    <name>PosterFormat</name>
    <message>
        <source>PNG image</source>
        <translation>PNG 图像</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG 图像</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG 绘图</translation>
    </message>
</context>
<context>
    <name>PosterSaving</name>
    <message>
        <source>the printer cannot be used</source>
        <translation>无法使用打印机</translation>
    </message>
    <message>
        <source>the printer did not take the page</source>
        <translation>打印机未接受该页面</translation>
    </message>
    <message>
        <source>Save P&amp;oster…</source>
        <translation>保存为海报(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>正在写入 %1…</translation>
    </message>
    <message>
        <source>Cannot save the poster as %1: %2.</source>
        <translation>无法将海报保存为 %1：%2。</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>正在打印…</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <translation>无法打印：%1。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>the printing module cannot be loaded (%1)</source>
        <translation>无法加载打印模块 (%1)</translation>
    </message>
</context>
<context>
    <name>PosterWriter</name>
    <message>
        <source>the photograph cannot be read</source>
        <translation>无法读取照片</translation>
    </message>
    <message>
        <source>posters are written as %1 files</source>
        <translation>海报保存为 %1 文件</translation>
    </message>
    <message>
        <source>the window has no drawing area to show</source>
        <translation>窗口没有可显示的绘图区域</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Overflow</source>
        <translation>溢出</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>除数为零</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>无效的过程调用或参数</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>&amp;Browse…</source>
        <translation>浏览(&amp;B)…</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>文件(&amp;F)：</translation>
    </message>
</context>
<context>
    <name>SlowMotion</name>
    <message>
        <source>Watch Run &amp;Again</source>
        <translation>再次观看(&amp;A)</translation>
    </message>
    <message>
        <source>Slo&amp;w Motion</source>
        <translation>慢动作(&amp;W)</translation>
    </message>
    <message>
        <source>Slow Motion &amp;Length</source>
        <translation>慢动作时长(&amp;L)</translation>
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
        <translation>运行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>复制图片(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>图片另存为(&amp;S)…</translation>
    </message>
    <message>
        <source>Cannot save the picture as %1: %2.</source>
        <translation>无法将图片保存为 %1：%2。</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>图片另存为</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG 图像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
</context>
</TS>
