<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccessibleFormWindow</name>
    <message>
        <source>Runs the drawing animation over the picture</source>
        <translation>Ejecuta la animación de dibujo sobre la imagen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a night photograph; a click on it runs a drawing animation over it.</source>
        <translation>Muestra una fotografía nocturna; un clic sobre ella ejecuta una animación de dibujo encima.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
</source>
        <translation>Uso: %1 [OPCIÓN]...
</translation>
    </message>
    <message>
        <source>      --slow-motion[=SECONDS]  play every run slowly in the window, over SECONDS
                               (as the menu last set it, else 10)
</source>
        <translation>      --slow-motion[=SEGUNDOS] muestra cada animación a cámara lenta en la ventana,
                               en SEGUNDOS (como lo dejó el menú, si no 10)
</translation>
    </message>
    <message>
        <source>      --screensaver            show runs one after another, full screen, until a key,
                               a click or a move of the pointer
</source>
        <translation>      --screensaver            muestra animaciones una tras otra a pantalla
                               completa, hasta una tecla, un clic o un movimiento
                               del puntero
</translation>
    </message>
    <message>
        <source>      --root                   the screensaver as an XScreenSaver hack, drawn into
                               XScreenSaver&apos;s window, else over the screen (X11)
</source>
        <translation>      --root                   el salvapantallas como módulo de XScreenSaver, dibujado
                               en la ventana de XScreenSaver, si no sobre la
                               pantalla (X11)
</translation>
    </message>
    <message>
        <source>      --window-id=ID           the screensaver drawn into the X11 window ID
</source>
        <translation>      --window-id=ID           el salvapantallas dibujado en la ventana X11 ID
</translation>
    </message>
    <message>
        <source>      --help                   display this help and exit
      --version                output version information and exit

Qt&apos;s own options are taken too, among them -platform NAME (xcb, wayland, ...),
-style NAME and -reverse.
</source>
        <translation>      --help                   muestra esta ayuda y termina
      --version                muestra la información de versión y termina

También se aceptan las opciones propias de Qt, entre ellas -platform NOMBRE
(xcb, wayland, ...), -style NOMBRE y -reverse.
</translation>
    </message>
    <message>
        <source>Once a run has ended, Ctrl+Shift+S saves it as a movie (%1).
</source>
        <translation>Cuando una animación ha terminado, Control+Mayúsculas+S la guarda como vídeo
(%1).
</translation>
    </message>
    <message>
        <source>Ctrl+R plays the last run again slowly; Ctrl+M plays every run slowly. While a
run plays, Space pauses, Left and Right step, Home and End go to its start and
end, Escape stops it.
</source>
        <translation>Control+R vuelve a mostrar la última animación a cámara lenta; Control+M muestra
cada animación a cámara lenta. Mientras se reproduce, Espacio la pausa, Izquierda
y Derecha avanzan paso a paso, Inicio y Fin van al principio y al final, y
Escape la detiene.
</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P saves the picture as a poster (%1, larger than the
screen), Ctrl+P prints it.
</source>
        <translation>Control+Mayúsculas+P guarda la imagen como póster (%1, más grande
que la pantalla) y Control+P la imprime.
</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>In the window: a click on the picture, F5 or the context menu&apos;s Run starts a run;
Ctrl+Shift+C copies the picture, Ctrl+S saves it. F11 shows the window full
screen, and Escape leaves it.
</source>
        <translation>En la ventana: un clic en la imagen, F5 o «Ejecutar» del menú contextual inicia
una animación; Control+Mayúsculas+C copia la imagen, Control+S la guarda. F11
muestra la ventana a pantalla completa, y Escape sale de ella.
</translation>
    </message>
</context>
<context>
    <name>MovieDialog</name>
    <message>
        <source>Save Run As Movie</source>
        <translation>Guardar animación como vídeo</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <translation>%1 fotogramas por segundo</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Duración:</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>F&amp;recuencia de fotogramas:</translation>
    </message>
</context>
<context>
    <name>MovieEncoder</name>
    <message>
        <source>the window has no picture to make a movie of</source>
        <translation>la ventana no tiene imagen de la que hacer un vídeo</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg cannot write %1 files</source>
        <translation>el FFmpeg de este sistema no puede escribir archivos %1</translation>
    </message>
    <message>
        <source>FFmpeg cannot convert the frames for the %1 encoder</source>
        <translation>FFmpeg no puede convertir los fotogramas para el codificador %1</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg has no %1 encoder for .%2 files</source>
        <translation>el FFmpeg de este sistema no tiene codificador %1 para archivos .%2</translation>
    </message>
    <message>
        <source>the %1 encoder does not start: %2</source>
        <translation>el codificador %1 no arranca: %2</translation>
    </message>
    <message>
        <source>a frame of %1 × %2 pixels in a movie of %3 × %4</source>
        <translation>un fotograma de %1 × %2 píxeles en un vídeo de %3 × %4</translation>
    </message>
    <message>
        <source>the movie encoder cannot be loaded (%1)</source>
        <translation>no se puede cargar el codificador de vídeo (%1)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s palette filters are missing</source>
        <translation>faltan los filtros de paleta de FFmpeg</translation>
    </message>
</context>
<context>
    <name>MovieFormat</name>
    <message>
        <source>MP4 movie, H.264</source>
        <translation>Vídeo MP4, H.264</translation>
    </message>
    <message>
        <source>WebM movie, VP9</source>
        <translation>Vídeo WebM, VP9</translation>
    </message>
    <message>
        <source>Animated WebP image</source>
        <translation>Imagen WebP animada</translation>
    </message>
    <message>
        <source>Animated GIF image</source>
        <translation>Imagen GIF animada</translation>
    </message>
</context>
<context>
    <name>MovieSaving</name>
    <message>
        <source>Save Run As &amp;Movie…</source>
        <translation>Guardar animación como &amp;vídeo…</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Escribiendo %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1
About %2 s left.</source>
        <translation>%1
Quedan unos %2 s.</translation>
    </message>
    <message>
        <source>Cannot save the movie as %1: %2.</source>
        <translation>No se puede guardar el vídeo como %1: %2.</translation>
    </message>
</context>
<context>
    <name>MovieWriter</name>
    <message>
        <source>a movie&apos;s name ends in %1</source>
        <translation>el nombre de un vídeo termina en %1</translation>
    </message>
    <message>
        <source>a movie lasts from %1 to %2 seconds</source>
        <translation>un vídeo dura de %1 a %2 segundos</translation>
    </message>
    <message>
        <source>a movie has at least one frame a second</source>
        <translation>un vídeo tiene al menos un fotograma por segundo</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the name has no extension to choose the format by (.png, .jpg)</source>
        <translation>el nombre no tiene extensión por la que elegir el formato (.png, .jpg)</translation>
    </message>
    <message>
        <source>pictures cannot be written as .%1 files</source>
        <translation>las imágenes no se pueden escribir como archivos .%1</translation>
    </message>
</context>
<context>
    <name>PosterDialog</name>
    <message>
        <source>Save Poster</source>
        <translation>Guardar póster</translation>
    </message>
    <message>
        <source>%1 × the window&apos;s size</source>
        <translation>%1 × el tamaño de la ventana</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>&amp;Scale (PNG, JPEG):</source>
        <translation>E&amp;scala (PNG, JPEG):</translation>
    </message>
    <message>
        <source>&amp;Page (PDF):</source>
        <translation>&amp;Página (PDF):</translation>
    </message>
    <message>
        <source>&amp;Orientation (PDF):</source>
        <translation>&amp;Orientación (PDF):</translation>
    </message>
</context>
<context>
    <name>PosterFormat</name>
    <message>
        <source>PNG image</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>Imagen JPEG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Dibujo SVG</translation>
    </message>
</context>
<context>
    <name>PosterSaving</name>
    <message>
        <source>the printer cannot be used</source>
        <translation>no se puede usar la impresora</translation>
    </message>
    <message>
        <source>the printer did not take the page</source>
        <translation>la impresora no aceptó la página</translation>
    </message>
    <message>
        <source>Save P&amp;oster…</source>
        <translation>Guardar pós&amp;ter…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Escribiendo %1…</translation>
    </message>
    <message>
        <source>Cannot save the poster as %1: %2.</source>
        <translation>No se puede guardar el póster como %1: %2.</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Imprimiendo…</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <translation>No se puede imprimir: %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>the printing module cannot be loaded (%1)</source>
        <translation>no se puede cargar el módulo de impresión (%1)</translation>
    </message>
</context>
<context>
    <name>PosterWriter</name>
    <message>
        <source>the photograph cannot be read</source>
        <translation>no se puede leer la fotografía</translation>
    </message>
    <message>
        <source>posters are written as %1 files</source>
        <translation>los pósteres se escriben como archivos %1</translation>
    </message>
    <message>
        <source>the window has no drawing area to show</source>
        <translation>la ventana no tiene área de dibujo que mostrar</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Examinar…</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
</context>
<context>
    <name>SlowMotion</name>
    <message>
        <source>Watch Run &amp;Again</source>
        <translation>Ve&amp;r de nuevo la animación</translation>
    </message>
    <message>
        <source>Slo&amp;w Motion</source>
        <translation>Cámara &amp;lenta</translation>
    </message>
    <message>
        <source>Slow Motion &amp;Length</source>
        <translation>&amp;Duración de la cámara lenta</translation>
    </message>
    <message>
        <source>&amp;%1 s</source>
        <translation>&amp;%1 s</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>&amp;Guardar imagen como…</translation>
    </message>
    <message>
        <source>Cannot save the picture as %1: %2.</source>
        <translation>No se puede guardar la imagen como %1: %2.</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>Imagen JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
</context>
</TS>
