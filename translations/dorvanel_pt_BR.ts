<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AccessibleFormWindow</name>
    <message>
        <source>Runs the drawing animation over the picture</source>
        <translation>Executa a animação de desenho sobre a imagem</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows a night photograph; a click on it runs a drawing animation over it.</source>
        <translation>Mostra uma fotografia noturna; um clique nela executa uma animação de desenho por cima.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
</source>
        <translation>Uso: %1 [OPÇÃO]...
</translation>
    </message>
    <message>
        <source>      --slow-motion[=SECONDS]  play every run slowly in the window, over SECONDS
                               (as the menu last set it, else 10)
</source>
        <translation>      --slow-motion[=SEGUNDOS] reproduz cada animação em câmera lenta na janela, em
                               SEGUNDOS (como o menu definiu por último, senão 10)
</translation>
    </message>
    <message>
        <source>      --screensaver            show runs one after another, full screen, until a key,
                               a click or a move of the pointer
</source>
        <translation>      --screensaver            mostra animações uma após a outra em tela cheia, até
                               uma tecla, um clique ou um movimento do ponteiro
</translation>
    </message>
    <message>
        <source>      --root                   the screensaver as an XScreenSaver hack, drawn into
                               XScreenSaver&apos;s window, else over the screen (X11)
</source>
        <translation>      --root                   o protetor de tela como módulo do XScreenSaver,
                               desenhado na janela do XScreenSaver, senão sobre a
                               tela (X11)
</translation>
    </message>
    <message>
        <source>      --window-id=ID           the screensaver drawn into the X11 window ID
</source>
        <translation>      --window-id=ID           o protetor de tela desenhado na janela X11 ID
</translation>
    </message>
    <message>
        <source>      --help                   display this help and exit
      --version                output version information and exit

Qt&apos;s own options are taken too, among them -platform NAME (xcb, wayland, ...),
-style NAME and -reverse.
</source>
        <translation>      --help                   mostra esta ajuda e sai
      --version                mostra as informações de versão e sai

As opções próprias do Qt também são aceitas, entre elas -platform NOME (xcb,
wayland, ...), -style NOME e -reverse.
</translation>
    </message>
    <message>
        <source>Once a run has ended, Ctrl+Shift+S saves it as a movie (%1).
</source>
        <translation>Quando uma animação terminar, Ctrl+Shift+S a salva como vídeo
(%1).
</translation>
    </message>
    <message>
        <source>Ctrl+R plays the last run again slowly; Ctrl+M plays every run slowly. While a
run plays, Space pauses, Left and Right step, Home and End go to its start and
end, Escape stops it.
</source>
        <translation>Ctrl+R reproduz de novo a última animação em câmera lenta; Ctrl+M reproduz cada
animação em câmera lenta. Durante a reprodução, Espaço pausa, Esquerda e Direita
avançam passo a passo, Home e End vão ao início e ao fim, Esc a interrompe.
</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P saves the picture as a poster (%1, larger than the
screen), Ctrl+P prints it.
</source>
        <translation>Ctrl+Shift+P salva a imagem como pôster (%1, maior que a tela),
e Ctrl+P a imprime.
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
        <translation>Na janela: um clique na imagem, F5 ou &quot;Executar&quot; no menu de contexto inicia uma
animação; Ctrl+Shift+C copia a imagem, Ctrl+S a salva. F11 mostra a janela em
tela cheia, e Esc sai dela.
</translation>
    </message>
</context>
<context>
    <name>MovieDialog</name>
    <message>
        <source>Save Run As Movie</source>
        <translation>Salvar animação como vídeo</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <translation>%1 quadros por segundo</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Duração:</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>&amp;Taxa de quadros:</translation>
    </message>
</context>
<context>
    <name>MovieEncoder</name>
    <message>
        <source>the window has no picture to make a movie of</source>
        <translation>a janela não tem imagem para fazer um vídeo</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg cannot write %1 files</source>
        <translation>o FFmpeg deste sistema não consegue gravar arquivos %1</translation>
    </message>
    <message>
        <source>FFmpeg cannot convert the frames for the %1 encoder</source>
        <translation>o FFmpeg não consegue converter os quadros para o codificador %1</translation>
    </message>
    <message>
        <source>this system&apos;s FFmpeg has no %1 encoder for .%2 files</source>
        <translation>o FFmpeg deste sistema não tem o codificador %1 para arquivos .%2</translation>
    </message>
    <message>
        <source>the %1 encoder does not start: %2</source>
        <translation>o codificador %1 não inicia: %2</translation>
    </message>
    <message>
        <source>a frame of %1 × %2 pixels in a movie of %3 × %4</source>
        <translation>um quadro de %1 × %2 pixels em um vídeo de %3 × %4</translation>
    </message>
    <message>
        <source>the movie encoder cannot be loaded (%1)</source>
        <translation>não é possível carregar o codificador de vídeo (%1)</translation>
    </message>
    <message>
        <source>FFmpeg&apos;s palette filters are missing</source>
        <translation>faltam os filtros de paleta do FFmpeg</translation>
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
        <translation>Imagem WebP animada</translation>
    </message>
    <message>
        <source>Animated GIF image</source>
        <translation>Imagem GIF animada</translation>
    </message>
</context>
<context>
    <name>MovieSaving</name>
    <message>
        <source>Save Run As &amp;Movie…</source>
        <translation>Salvar animação como &amp;vídeo…</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Gravando %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1
About %2 s left.</source>
        <translation>%1
Faltam cerca de %2 s.</translation>
    </message>
    <message>
        <source>Cannot save the movie as %1: %2.</source>
        <translation>Não é possível salvar o vídeo como %1: %2.</translation>
    </message>
</context>
<context>
    <name>MovieWriter</name>
    <message>
        <source>a movie&apos;s name ends in %1</source>
        <translation>o nome de um vídeo termina em %1</translation>
    </message>
    <message>
        <source>a movie lasts from %1 to %2 seconds</source>
        <translation>um vídeo dura de %1 a %2 segundos</translation>
    </message>
    <message>
        <source>a movie has at least one frame a second</source>
        <translation>um vídeo tem pelo menos um quadro por segundo</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the name has no extension to choose the format by (.png, .jpg)</source>
        <translation>o nome não tem extensão pela qual escolher o formato (.png, .jpg)</translation>
    </message>
    <message>
        <source>pictures cannot be written as .%1 files</source>
        <translation>imagens não podem ser gravadas como arquivos .%1</translation>
    </message>
</context>
<context>
    <name>PosterDialog</name>
    <message>
        <source>Save Poster</source>
        <translation>Salvar pôster</translation>
    </message>
    <message>
        <source>%1 × the window&apos;s size</source>
        <translation>%1 × o tamanho da janela</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>&amp;Scale (PNG, JPEG):</source>
        <translation>&amp;Escala (PNG, JPEG):</translation>
    </message>
    <message>
        <source>&amp;Page (PDF):</source>
        <translation>Pá&amp;gina (PDF):</translation>
    </message>
    <message>
        <source>&amp;Orientation (PDF):</source>
        <translation>&amp;Orientação (PDF):</translation>
    </message>
</context>
<context>
    <name>PosterFormat</name>
    <message>
        <source>PNG image</source>
        <translation>Imagem PNG</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>Imagem JPEG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Desenho SVG</translation>
    </message>
</context>
<context>
    <name>PosterSaving</name>
    <message>
        <source>the printer cannot be used</source>
        <translation>a impressora não pode ser usada</translation>
    </message>
    <message>
        <source>the printer did not take the page</source>
        <translation>a impressora não aceitou a página</translation>
    </message>
    <message>
        <source>Save P&amp;oster…</source>
        <translation>Salvar &amp;pôster…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Gravando %1…</translation>
    </message>
    <message>
        <source>Cannot save the poster as %1: %2.</source>
        <translation>Não é possível salvar o pôster como %1: %2.</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Imprimindo…</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <translation>Não é possível imprimir: %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>the printing module cannot be loaded (%1)</source>
        <translation>não é possível carregar o módulo de impressão (%1)</translation>
    </message>
</context>
<context>
    <name>PosterWriter</name>
    <message>
        <source>the photograph cannot be read</source>
        <translation>a fotografia não pode ser lida</translation>
    </message>
    <message>
        <source>posters are written as %1 files</source>
        <translation>os pôsteres são gravados como arquivos %1</translation>
    </message>
    <message>
        <source>the window has no drawing area to show</source>
        <translation>a janela não tem área de desenho para mostrar</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisão por zero</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chamada de procedimento ou argumento inválido</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Procurar…</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Arquivo:</translation>
    </message>
</context>
<context>
    <name>SlowMotion</name>
    <message>
        <source>Watch Run &amp;Again</source>
        <translation>Assistir à animação de &amp;novo</translation>
    </message>
    <message>
        <source>Slo&amp;w Motion</source>
        <translation>Câmera &amp;lenta</translation>
    </message>
    <message>
        <source>Slow Motion &amp;Length</source>
        <translation>&amp;Duração da câmera lenta</translation>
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
        <translation>&amp;Executar</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar imagem</translation>
    </message>
    <message>
        <source>&amp;Save Picture As…</source>
        <translation>&amp;Salvar imagem como…</translation>
    </message>
    <message>
        <source>Cannot save the picture as %1: %2.</source>
        <translation>Não é possível salvar a imagem como %1: %2.</translation>
    </message>
    <message>
        <source>Save Picture As</source>
        <translation>Salvar imagem como</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>Imagem JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
</context>
</TS>
