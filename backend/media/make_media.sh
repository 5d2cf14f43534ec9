#!/usr/bin/env bash
# Regenerates every media file the demo backend serves (clips, pictures, spoken cues) and the four
# packaged module cues. Needs ffmpeg (with libx264 and libmp3lame), espeak-ng and the DejaVu fonts;
# the outputs are committed, so builds never run this.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"

for tool in ffmpeg espeak-ng; do
  command -v "$tool" >/dev/null || { echo "make_media.sh: $tool is missing (apt-get install $tool)" >&2; exit 1; }
done
font_bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[[ -f $font_bold && -f $font ]] || { echo "make_media.sh: fonts-dejavu-core is missing" >&2; exit 1; }

cues="$here/../../src/media/assets/audio"
mkdir -p videos images audio "$cues"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

ff() { ffmpeg -hide_banner -loglevel error -nostdin -y "$@"; }

navy=0x1F2A44
gold=0xDAAC57

# One smooth cycle every two seconds; q goes 0 -> 1 -> 0, s is the matching sine.
q='(1-cos(PI*t))/2'
s='sin(PI*t)'
lift_l='max(0,sin(PI*t))'
lift_r='max(0,-sin(PI*t))'

# box X Y W H [COLOUR]: one filled box whose geometry may depend on t.
box() {
  printf "drawbox=x='%s':y='%s':w='%s':h='%s':color=%s:t=fill," "$1" "$2" "$3" "$4" "${5:-$navy}"
}

# The figure of each movement: six boxes (head, torso, arms, legs) plus props, on a 240x426 stage.
figure() {
  case "$1" in
    squat)
      box 100 "110+60*$q" 40 40
      box 95 "155+60*$q" 50 110
      box 75 "160+60*$q" 14 "95-30*$q" $gold
      box 151 "160+60*$q" 14 "95-30*$q" $gold
      box 97 "268+60*$q" 18 "110-60*$q"
      box 125 "268+60*$q" 18 "110-60*$q" ;;
    lunge)
      box 100 "110+35*$q" 40 40
      box 95 "155+35*$q" 50 110
      box 75 "160+35*$q" 14 95
      box 151 "160+35*$q" 14 95
      box "97-24*$q" "268+35*$q" 18 "110-35*$q" $gold
      box "125+24*$q" "268+35*$q" 18 "110-35*$q" ;;
    hinge)
      box "100+30*$q" "110+80*$q" 40 40
      box "95+10*$q" "155+40*$q" 50 "110-40*$q" $gold
      box 75 "160+70*$q" 14 95
      box 151 "160+70*$q" 14 95
      box 97 268 18 110
      box 125 268 18 110 ;;
    toe-touch)
      box 100 "110+150*$q" 40 40
      box 95 "155+80*$q" 50 "110-60*$q" $gold
      box 75 "160+125*$q" 14 95
      box 151 "160+125*$q" 14 95
      box 97 268 18 110
      box 125 268 18 110 ;;
    reach)
      box 100 110 40 40
      box 95 155 50 110
      box 75 "160-100*$q" 14 95 $gold
      box 151 "160-100*$q" 14 95 $gold
      box 97 268 18 110
      box 125 268 18 110 ;;
    wall-angel)
      box 214 60 12 318 0x9AA3B5
      box 100 110 40 40
      box 95 155 50 110
      box "75-22*$q" "160-80*$q" 14 95 $gold
      box "151+22*$q" "160-80*$q" 14 95 $gold
      box 97 268 18 110
      box 125 268 18 110 ;;
    rotation)
      box 100 110 40 40
      box "95+14*$q" 155 "50-28*$q" 110 $gold
      box "75+34*$q" 160 14 95
      box "151-34*$q" 160 14 95
      box 97 268 18 110
      box 125 268 18 110 ;;
    neck)
      box "100+18*$s" 110 40 40 $gold
      box 95 155 50 110
      box 75 160 14 95
      box 151 160 14 95
      box 97 268 18 110
      box 125 268 18 110 ;;
    balance)
      box "100+8*$s" 110 40 40
      box "95+8*$s" 155 50 110
      box "61+8*$s" "150-10*$q" 14 95
      box "165+8*$s" "150-10*$q" 14 95
      box "97+8*$s" 268 18 110
      box "125+8*$s" "268-45*$q" 18 "110-30*$q" $gold ;;
    plank)
      box 190 "296+4*$s" 36 36
      box 40 "304+4*$s" 150 28 $gold
      box 172 "332+4*$s" 14 "46-4*$s"
      box 20 "310+4*$s" 22 16 ;;
    bridge)
      box 18 340 36 36
      box 56 "344-44*$q" 110 26 $gold
      box 166 "300-22*$q" 18 "78+22*$q"
      box 56 372 40 6 ;;
    march)
      box 100 110 40 40
      box 95 155 50 110
      box 75 "160-24*$lift_r" 14 95
      box 151 "160-24*$lift_l" 14 95
      box 97 "268-50*$lift_l" 18 "110-25*$lift_l" $gold
      box 125 "268-50*$lift_r" 18 "110-25*$lift_r" $gold ;;
    side-bend)
      box 60 250 120 14 0x8A6A4A
      box 70 264 12 114 0x8A6A4A
      box 158 264 12 114 0x8A6A4A
      box "100+32*$s" 110 40 40
      box "95+14*$s" 155 50 95
      box "151+14*$s" "160-90*$q" 14 95 $gold
      box 75 160 14 90
      box 90 250 18 128
      box 132 250 18 128 ;;
    cat-cow)
      box 190 "246+12*$s" 34 34
      box 50 "262-18*$s" 140 30 $gold
      box 172 290 14 88
      box 56 290 14 88 ;;
    knee-to-wall)
      box 214 60 12 318 0x9AA3B5
      box "96+12*$q" 110 40 40
      box "91+12*$q" 155 50 110
      box "71+12*$q" 160 14 95
      box "147+12*$q" 160 14 95
      box "121+30*$q" "268+18*$q" 18 "110-18*$q" $gold
      box 93 268 18 110 ;;
    pull-apart)
      box 100 110 40 40
      box 95 155 50 110
      box "75-40*$q" 172 "46+40*$q" 14
      box 119 172 "46+40*$q" 14
      box "119-2" 168 4 22 $gold
      box 97 268 18 110
      box 125 268 18 110 ;;
    deadlift)
      box "100+30*$q" "110+80*$q" 40 40
      box "95+10*$q" "155+40*$q" 50 "110-40*$q"
      box 75 "160+70*$q" 14 95
      box 151 "160+70*$q" 14 95
      box 97 268 18 110
      box 125 268 18 110
      box 104 "252+70*$q" 32 30 $gold ;;
    goblet)
      box 100 "110+60*$q" 40 40
      box 95 "155+60*$q" 50 110
      box 104 "168+60*$q" 32 26 $gold
      box 75 "160+60*$q" 14 50
      box 151 "160+60*$q" 14 50
      box 97 "268+60*$q" 18 "110-60*$q"
      box 125 "268+60*$q" 18 "110-60*$q" ;;
    *) echo "unknown motion $1" >&2; exit 1 ;;
  esac
}

# clip NAME "LABEL" MOTION BACKGROUND SECONDS: a looping portrait clip (whole cycles only), its
# square poster, and nothing else. The seconds counter helps answering the video sliders.
clip() {
  local name=$1 label=$2 motion=$3 bg=$4 seconds=$5
  local stage
  stage="$(figure "$motion")"
  stage+="drawbox=x=0:y=378:w=240:h=3:color=$navy@0.4:t=fill,"
  stage+="drawtext=fontfile=$font_bold:text='$label':fontcolor=$navy:fontsize=17:x=(w-tw)/2:y=28"
  ff -f lavfi -i "color=c=$bg:s=240x426:r=15:d=$seconds" \
    -vf "$stage,drawtext=fontfile=$font:text='%{eif\\:t\\:d} s':fontcolor=$navy:fontsize=15:x=(w-tw)/2:y=h-34" \
    -c:v libx264 -preset veryslow -crf 30 -pix_fmt yuv420p -g 30 -movflags +faststart \
    -map_metadata -1 -an "videos/$name.mp4"
  # The poster is drawn straight from the stage (not from the encoded clip), mid-movement.
  ff -f lavfi -i "color=c=$bg:s=240x426:r=15:d=1" -f lavfi -i "color=c=$bg:s=240x240:r=15:d=1" \
    -filter_complex "[0:v]$stage,select='eq(n\\,9)',setpts=PTS-STARTPTS,scale=-2:240[fig];[1:v][fig]overlay=(W-w)/2:0" \
    -frames:v 1 -update 1 "images/$name.png"
}

clip deep-squat "DEEP SQUAT" squat 0xF6E0A6 6
clip knee-to-wall "KNEE TO WALL" knee-to-wall 0xE3ECF7 6
clip hip-hinge "HIP HINGE" hinge 0xF3E3D3 6
clip toe-touch "TOE TOUCH" toe-touch 0xE6F2E6 6
clip overhead-reach "OVERHEAD REACH" reach 0xF6E0A6 6
clip wall-angel "WALL ANGEL" wall-angel 0xE3ECF7 6
clip open-book "OPEN BOOK" rotation 0xF3E3D3 8
clip neck-rotation "NECK ROTATION" neck 0xE6F2E6 6
clip single-leg-balance "SINGLE-LEG BALANCE" balance 0xF6E0A6 10
clip forearm-plank "FOREARM PLANK" plank 0xE3ECF7 10
clip glute-bridge "GLUTE BRIDGE" bridge 0xF3E3D3 6
clip standing-march "STANDING MARCH" march 0xE6F2E6 6
clip cafe-stretch "CAFÉ STRETCH" side-bend 0xF6E0A6 6
clip cat-cow "CAT-COW" cat-cow 0xE3ECF7 6
clip reverse-lunge "REVERSE LUNGE" lunge 0xF3E3D3 6
clip band-pull-apart "BAND PULL-APART" pull-apart 0xE6F2E6 6
clip kettlebell-deadlift "KETTLEBELL DEADLIFT" deadlift 0xF6E0A6 6
clip goblet-squat "GOBLET SQUAT" goblet 0xE3ECF7 6

# Answer pictures for the slider and drop-down options: level N of five, as filled bars.
for n in 1 2 3 4 5; do
  bars=""
  for i in 1 2 3 4 5; do
    colour=0xD9DEE8
    ((i <= n)) && colour=$navy
    bars+="drawbox=x=$((20 + (i - 1) * 42)):y=$((210 - i * 24)):w=32:h=$((i * 24)):color=$colour:t=fill,"
  done
  ff -f lavfi -i "color=c=0xFFFFFF:s=240x256:d=1" -frames:v 1 -update 1 \
    -vf "${bars}drawtext=fontfile=$font_bold:text='LEVEL $n':fontcolor=$navy:fontsize=24:x=(w-tw)/2:y=24" \
    "images/level-$n.png"
done

# speak FILE "TEXT": a short spoken clip, mono MP3.
speak() {
  espeak-ng -v en-us+f3 -s 150 -w "$tmp/speech.wav" "$2"
  ff -i "$tmp/speech.wav" -af "aresample=22050" -ac 1 -c:a libmp3lame -b:a 32k -map_metadata -1 "$1"
}

# The spoken name and form tip of every movement.
while IFS='|' read -r name spoken tip; do
  [[ -z $name ]] && continue
  speak "audio/$name-name.mp3" "$spoken"
  speak "audio/$name-tip.mp3" "$tip"
done <<'EOF'
deep-squat|Deep squat|Keep your heels down and your chest tall as you sit between your hips.
knee-to-wall|Knee to wall rock|Keep the heel planted and guide the knee gently toward the wall.
hip-hinge|Hip hinge|Push your hips back and keep a long, neutral spine.
toe-touch|Toe touch|Soften the knees and let your head hang heavy.
overhead-reach|Overhead reach|Reach tall without arching your lower back.
wall-angel|Wall angel|Keep your wrists and elbows close to the wall as you slide.
open-book|Open book rotation|Follow your top hand with your eyes and breathe out as you open.
neck-rotation|Neck rotation|Turn slowly and keep your shoulders relaxed.
single-leg-balance|Single leg balance|Fix your gaze on one point and keep the standing knee soft.
forearm-plank|Forearm plank|Squeeze your glutes and keep a straight line from head to heels.
glute-bridge|Glute bridge|Press through your heels and pause at the top.
standing-march|Standing march|Lift each knee to hip height and stay tall.
cafe-stretch|Cafe stretch|Sit tall on the chair and reach up and over to the side.
cat-cow|Cat cow|Move one segment of the spine at a time with your breath.
reverse-lunge|Reverse lunge|Step back softly and keep the front knee over the ankle.
band-pull-apart|Band pull apart|Keep your arms straight and squeeze your shoulder blades together.
kettlebell-deadlift|Kettlebell deadlift|Hinge at the hips and keep the bell close to your legs.
goblet-squat|Goblet squat|Hold the weight at your chest and keep your elbows inside your knees.
EOF

# tone FILE SECONDS "EXPR": a synthesized sound from an expression of t.
tone() {
  ff -f lavfi -i "aevalsrc='$3':s=22050:d=$2" -ac 1 "$1"
}

# with_voice OUT TONE_WAV "TEXT": the tone, then the spoken text.
with_voice() {
  espeak-ng -v en-us+f3 -s 150 -w "$tmp/voice.wav" "$3"
  ff -i "$2" -i "$tmp/voice.wav" \
    -filter_complex "[0:a]aresample=22050[a];[1:a]aresample=22050[b];[a][b]concat=n=2:v=0:a=1" \
    -ac 1 -c:a libmp3lame -b:a 48k -map_metadata -1 "$1"
}

# The four packaged cues of the module's exercise players, kept with the module's sources.
tone "$tmp/welcome.wav" 0.9 \
  "0.45*(sin(2*PI*660*t)*lt(t,0.4)*exp(-5*t)+sin(2*PI*880*t)*gte(t,0.35)*exp(-5*(t-0.35)))"
with_voice "$cues"/audio-welcome.mp3 "$tmp/welcome.wav" "Welcome. Let's get moving."

tone "$tmp/countdown.wav" 3.6 \
  "0.5*sin(2*PI*if(lt(t,3),660,990)*t)*if(lt(t,3),lt(mod(t,1),0.16),lt(t,3.5))"
ff -i "$tmp/countdown.wav" -ac 1 -c:a libmp3lame -b:a 48k -map_metadata -1 "$cues"/audio-countdown.mp3

tone "$tmp/halfway.wav" 0.6 \
  "0.45*(sin(2*PI*784*t)*lt(t,0.2)+sin(2*PI*988*t)*gte(t,0.25)*lt(t,0.5))"
with_voice "$cues"/audio-half-way.mp3 "$tmp/halfway.wav" "Halfway there."

tone "$tmp/complete.wav" 1.2 \
  "0.4*(sin(2*PI*523*t)*lt(t,0.25)+sin(2*PI*659*t)*gte(t,0.25)*lt(t,0.5)+sin(2*PI*784*t)*gte(t,0.5)*exp(-3*(t-0.5)))"
with_voice "$cues"/audio-complete.mp3 "$tmp/complete.wav" "Great work. Exercise complete."

# The module's warm-up clip: one frame, coded as the clips are, that a list opening video pages
# loads once to bring the media back end's demuxer and decoder in before the first real clip.
mkdir -p "$here/../../src/media/assets/video"
ff -f lavfi -i "color=c=$navy:s=16x16:r=15:d=0.0667" -frames:v 1 \
  -c:v libx264 -preset veryslow -pix_fmt yuv420p -movflags +faststart \
  -map_metadata -1 -an "$here/../../src/media/assets/video/warm-up.mp4"

du -sh "$here" | sed 's/^/media folder: /'
