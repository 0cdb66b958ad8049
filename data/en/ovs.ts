<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>main</name>
    <message>
        <source>ovs : %1</source>
        <translation>ovs: %1</translation>
    </message>
    <message>
        <source>OVS déjà lancé</source>
        <translation>OVS already running</translation>
    </message>
</context>
<context>
    <name>ovs::Amelio</name>
    <message>
        <source>Fichier de sauvegarde corompu, la sauvegarde va être éffacé !</source>
        <translation>This save file is corrupted: the save will be erased!</translation>
    </message>
    <message>
        <source>Erreur Load Amelio</source>
        <translation>Error loading the upgrades</translation>
    </message>
    <message>
        <source>%1Mn</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>ovs::AmelioText</name>
    <message>
        <source>Descritpion : </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Recherche Terminé !</source>
        <translation>Research complete!</translation>
    </message>
    <message>
        <source>Temps de recherche : %1 minutes</source>
        <translation>Research time: %1 min</translation>
    </message>
</context>
<context>
    <name>ovs::AutoSave</name>
    <message>
        <source>[SAUVEGARDE] Partie sauvegardée.</source>
        <translation>[SAVE] Game saved.</translation>
    </message>
    <message>
        <source>[SAUVEGARDE] Échec de la sauvegarde : les précédentes sont gardées.</source>
        <translation>[SAVE] Saving failed: the previous saves are kept.</translation>
    </message>
</context>
<context>
    <name>ovs::CartoucheOBV</name>
    <message>
        <source>PLANETE INCONUE</source>
        <translation>UNKNOWN PLANET</translation>
    </message>
</context>
<context>
    <name>ovs::CheatConsole</name>
    <message>
        <source>[X] Venko à piraté le système les améliorations vont plus vite !</source>
        <translation>[X] Venko has hacked the system: upgrades go faster!</translation>
    </message>
    <message>
        <source>[X] Venko à piraté le système les améliorations n&apos;accèler plus !</source>
        <translation>[X] Venko has hacked the system: upgrades no longer speed up!</translation>
    </message>
    <message>
        <source>[X] Les Vizer ont acces a la Orbalune !</source>
        <translation>[X] The Vizer have access to the OrbaLune!</translation>
    </message>
    <message>
        <source>[X] T&apos;as vraiment cru qu&apos;il y aurai de l&apos;aide ici ! lol ! enfin force un peu!</source>
        <translation>[X] You really thought there&apos;d be help here? lol! Come on, try harder!</translation>
    </message>
    <message>
        <source>[X] ici on pirate donc tape : &quot;tyyphg ffya&quot; !</source>
        <translation>[X] This is for hacking, so type: &quot;tyyphg ffya&quot;!</translation>
    </message>
    <message>
        <source>[X] ok ok , voila l&apos;aide : ...</source>
        <translation>[X] OK, OK, here&apos;s the help: ...</translation>
    </message>
    <message>
        <source>[X][X][X] AIDE AU PIRATAGE VELMORIS [X][X][X]</source>
        <translation>[X][X][X] VELMORIS HACKING HELP [X][X][X]</translation>
    </message>
    <message>
        <source>[X] Il existe trois code pour le moment : [X]</source>
        <translation>[X] There are three codes for now: [X]</translation>
    </message>
    <message>
        <source>[X] enlève les &lt;&lt;&lt;&gt;&gt;&gt; et tu as les codes [X]</source>
        <translation>[X] Take away the &lt;&lt;&lt;&gt;&gt;&gt; and you have the codes [X]</translation>
    </message>
</context>
<context>
    <name>ovs::CitySystem</name>
    <message>
        <source>BOUCLIER</source>
        <translation>SHIELD</translation>
    </message>
    <message>
        <source>de la orbalune</source>
        <translation>of the OrbaLune</translation>
    </message>
    <message>
        <source>Auto Déstruction de la cité </source>
        <translation>City self-destruct </translation>
    </message>
</context>
<context>
    <name>ovs::CommandLine</name>
    <message>
        <source>--script attend le nom d&apos;un fichier</source>
        <translation>--script needs a file name</translation>
    </message>
    <message>
        <source>option inconnue « %1 »</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>--virtual-clock ne va qu&apos;avec --script</source>
        <translation>--virtual-clock only goes with --script</translation>
    </message>
    <message>
        <source>usage : ovs [--script FICHIER [--virtual-clock]] | --help | --version
Orbalune Velmoris Simulation, la base d&apos;une cité sur un monde océan.

  --script FICHIER  joue les actions du fichier, une par ligne, puis laisse le jeu ouvert
  --virtual-clock   avec --script : le temps du jeu ne suit plus l&apos;horloge, et le jeu
                    s&apos;arrête quand le script est joué
  -h, --help        affiche cette aide
  --version         affiche la version du jeu

Le manuel : man ovs.
</source>
        <translation>usage: ovs [--script FILE [--virtual-clock]] | --help | --version
Orbalune Velmoris Simulation, the base of a city on an ocean world.

  --script FILE     plays the actions in FILE, one per line, then leaves the game open
  --virtual-clock   with --script: the game&apos;s time no longer follows the clock, and the game
                    stops when the script has been played
  -h, --help        shows this help
  --version         shows the game&apos;s version

The manual: man ovs.
</translation>
    </message>
</context>
<context>
    <name>ovs::DiallingController</name>
    <message>
        <source>Numero = %1</source>
        <translation>Position = %1</translation>
    </message>
    <message>
        <source>Numeros = %1</source>
        <translation>Chevron = %1</translation>
    </message>
    <message>
        <source>Chevron index : %1</source>
        <translation>Chevron index: %1</translation>
    </message>
    <message>
        <source>Vortex établi sur %1</source>
        <translation>Vortex established to %1</translation>
    </message>
    <message>
        <source>Erreur, Chevron non engagé</source>
        <translation>Error: chevron not engaged</translation>
    </message>
    <message>
        <source>Bouclier hors tension</source>
        <translation>The shield has no power</translation>
    </message>
    <message>
        <source>Activation exterieur</source>
        <translation>Incoming activation</translation>
    </message>
</context>
<context>
    <name>ovs::DisplayCheck</name>
    <message>
        <source>OVS ne peut pas ouvrir de fenêtre : </source>
        <translation>OVS cannot open a window: </translation>
    </message>
    <message>
        <source>le module Wayland de Qt n&apos;est pas installé (paquet qt6-wayland)</source>
        <translation>Qt&apos;s Wayland module is not installed (package qt6-wayland)</translation>
    </message>
    <message>
        <source>le module X11 de Qt n&apos;est pas installé (paquet qt6-qpa-plugins)</source>
        <translation>Qt&apos;s X11 module is not installed (package qt6-qpa-plugins)</translation>
    </message>
    <message>
        <source>Qt n&apos;a pas de module d&apos;affichage « %1 »</source>
        <translation>Qt has no display module “%1”</translation>
    </message>
    <message>
        <source>aucun serveur Wayland ne répond à WAYLAND_DISPLAY=%1</source>
        <translation>no Wayland server answers at WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>aucun écran X11 n&apos;est nommé (DISPLAY est vide)</source>
        <translation>no X11 display is named (DISPLAY is empty)</translation>
    </message>
    <message>
        <source>aucun serveur X ne répond à DISPLAY=%1</source>
        <translation>no X server answers at DISPLAY=%1</translation>
    </message>
    <message>
        <source>OVS a besoin d&apos;un écran graphique, et ni DISPLAY ni WAYLAND_DISPLAY n&apos;en nomment un : lancez-le depuis un bureau, ou sur un écran virtuel avec « xvfb-run -a ovs » (jeu installé) ou « xvfb-run -a ./play » (dossier des sources).</source>
        <translation>OVS needs a graphical display, and neither DISPLAY nor WAYLAND_DISPLAY names one: start it from a desktop, or on a virtual screen with “xvfb-run -a ovs” (installed game) or “xvfb-run -a ./play” (source folder).</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM ne nomme aucun module d&apos;affichage.</source>
        <translation>QT_QPA_PLATFORM names no display module.</translation>
    </message>
    <message>
        <source> ; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Qt n&apos;a pu se relier à aucun écran (%1).</source>
        <translation>Qt could not connect to any display (%1).</translation>
    </message>
</context>
<context>
    <name>ovs::FrmLoadPlayer</name>
    <message>
        <source>OVS:Selection du joueur</source>
        <translation>OVS: Choose a player</translation>
    </message>
    <message>
        <source>Liste des joueurs</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Nouveau joueur</source>
        <translation>New player</translation>
    </message>
    <message>
        <source>Afficher le FPS</source>
        <translation>Show the frame rate</translation>
    </message>
    <message>
        <source>Afficher Pleine écran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Apparition en fondu</source>
        <translation>Fade in</translation>
    </message>
    <message>
        <source>Mode graphique:</source>
        <translation>Graphics mode:</translation>
    </message>
    <message>
        <source>Logiciel</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Langue :</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Lancer OVS</source>
        <translation>Start OVS</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&gt;&gt;Supprimer&lt;&lt; &gt;&gt;Joueur&lt;&lt;</source>
        <translation>&gt;&gt;Delete&lt;&lt; &gt;&gt;Player&lt;&lt;</translation>
    </message>
    <message>
        <source>Récuperation des informations</source>
        <translation>Reading the players</translation>
    </message>
    <message>
        <source>Vous devez séléctionner un joueur pour lancer le jeu</source>
        <translation>Choose a player to start the game.</translation>
    </message>
    <message>
        <source>Aucun joueur séléctionné</source>
        <translation>No player chosen</translation>
    </message>
    <message>
        <source>Supprimer le joueur de cette liste ne permet plus de le relancer !</source>
        <translation>A player deleted from this list can never be played again!</translation>
    </message>
    <message>
        <source>Suppression joueur !</source>
        <translation>Delete player!</translation>
    </message>
    <message>
        <source>Suppression impossible pour le moment !</source>
        <translation>Players cannot be deleted yet!</translation>
    </message>
    <message>
        <source> Elle n&apos;est enregistrée ni en Windows-1252 ni en UTF-8 (peut-être en UTF-16, par un éditeur de texte) : le jeu ne la lit pas et ne la modifie pas. Enregistrez-la à nouveau dans l&apos;un de ces deux codages.</source>
        <translation> It is saved neither in Windows-1252 nor in UTF-8 (perhaps in UTF-16, by a text editor): the game neither reads nor changes it. Save it again in one of those two encodings.</translation>
    </message>
    <message>
        <source>La liste des joueurs (Save\ListPlayer.ovspl) est endommagée.</source>
        <translation>The list of players (Save\ListPlayer.ovspl) is damaged.</translation>
    </message>
    <message>
        <source>Fichier endommagé</source>
        <translation>Damaged file</translation>
    </message>
    <message>
        <source>Les réglages n&apos;ont pas pu être enregistrés dans Config\OVS.ovss (disque plein, dossier protégé en écriture ou fichier trop grand) : le fichier reste tel qu&apos;il était.</source>
        <translation>The settings could not be saved in Config\OVS.ovss (a full disk, a folder protected from writing, or a file too large): the file stays as it was.</translation>
    </message>
    <message>
        <source>Réglages non enregistrés</source>
        <translation>Settings not saved</translation>
    </message>
    <message>
        <source>La configuration du jeu (Config\OVS.ovss) est endommagée.</source>
        <translation>The game&apos;s settings (Config\OVS.ovss) are damaged.</translation>
    </message>
    <message>
        <source> D&apos;ici là, le jeu prend ses réglages par défaut.</source>
        <translation> Until then, the game uses its default settings.</translation>
    </message>
</context>
<context>
    <name>ovs::FrmVideo</name>
    <message>
        <source>OVS : Video</source>
        <translation>OVS: Video</translation>
    </message>
    <message>
        <source>SON</source>
        <translation>SOUND</translation>
    </message>
</context>
<context>
    <name>ovs::GateD2D</name>
    <message>
        <source>Impossible d&apos;initialiser le contorle : RuzaD</source>
        <translation>Could not start the control: RuzaD</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Framerate : </source>
        <translation>Frame rate: </translation>
    </message>
</context>
<context>
    <name>ovs::GateDevice</name>
    <message>
        <source>      Erreur
    Planète inconnue</source>
        <translation>       Error
  Unknown planet</translation>
    </message>
</context>
<context>
    <name>ovs::GateScene</name>
    <message>
        <source>FPS : %1</source>
        <translation>FPS: %1</translation>
    </message>
</context>
<context>
    <name>ovs::GoodsType</name>
    <message>
        <source>Le zarudiz est principalement utilisé pour alimenter les réacteurs de la cité, il n&apos;a aucune autre utilité, mais ce trouve être très rare dans la galaxie.</source>
        <translation>Zarudiz is mainly used to fuel the city&apos;s reactors. It has no other use, but it is very rare in the galaxy.</translation>
    </message>
    <message>
        <source>Nourriture</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Stock de Nourriture</source>
        <translation>Food stores</translation>
    </message>
    <message>
        <source>Une fois transformé le grain donne la nourriture qui allimente ainsi toute les cités .</source>
        <translation>Once processed, grain becomes the food that feeds every city.</translation>
    </message>
    <message>
        <source>Arme P-90</source>
        <translation>P-90 weapon</translation>
    </message>
    <message>
        <source>Arme Principale des soldats d&apos;velmoris, elle est indispencable en cas d&apos;escarmouche.</source>
        <translation>The main weapon of the soldiers of Velmoris, indispensable in a skirmish.</translation>
    </message>
    <message>
        <source>Explosif C-4</source>
        <translation>C-4 explosive</translation>
    </message>
    <message>
        <source>Le C-4 est un formidable explosif qui permet de briser m&apos;importe quel défence.</source>
        <translation>C-4 is a formidable explosive that can breach any defence.</translation>
    </message>
    <message>
        <source>Eau</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Stock d&apos;eau</source>
        <translation>Water stores</translation>
    </message>
    <message>
        <source>L&apos;eau est une denrée importante sur velmoris, et la présence d&apos;océans ne la rend pas moins rare à l&apos;état potable .</source>
        <translation>Water is precious on Velmoris: for all its oceans, drinking water is no less rare.</translation>
    </message>
    <message>
        <source>Graina</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Stock de grain</source>
        <translation>Grain stores</translation>
    </message>
    <message>
        <source>Grain</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Le grain est éssentiel pour développer une agriculture productive et renouvelable, il est la base du système d&apos;alimentation d&apos;velmoris.</source>
        <translation>Grain is essential to productive, renewable farming: it is the basis of the food supply of Velmoris.</translation>
    </message>
    <message>
        <source>Réacteur</source>
        <translation>Reactor</translation>
    </message>
    <message>
        <source>Base de l&apos;énérgie sur Velmoris il permette la mise en fonction de tout les systèmes de la base, même si le manque de point de connexion ne permet d&apos;en brancher que 5, il est utile d&apos;avoir des changes.</source>
        <translation>The source of all energy on Velmoris, reactors power every system of the base. There are connection points for only 5 of them, but spares are always useful.</translation>
    </message>
</context>
<context>
    <name>ovs::HangarLists</name>
    <message>
        <source>Le Jumper est le vaisseau velmorien par exelence. Concu aussi bien pour le combat que pour le transport, ainsi que pour le voyage planetaire ou spacial, il est de plus capable de franchire la Orbalune en rétractant ces nacelles moteur comme de ce rendre furtif avec son bouclier occultant. Pour cella il est parafait pour tout type de missions.</source>
        <translation>The Jumper is the Velmorian ship par excellence. Designed for combat as well as transport, for flights within a planet&apos;s skies as well as through space, it can also pass through the OrbaLune by retracting its engine pods, and hide itself behind its cloaking shield. This makes it perfect for any kind of mission.</translation>
    </message>
</context>
<context>
    <name>ovs::InstalledGame</name>
    <message>
        <source>OVS garde dans ce dossier vos réglages, vos joueurs et leurs sauvegardes. %1, puis relancez le jeu.</source>
        <translation>OVS keeps your settings, your players and their saves in this folder. %1, then start the game again.</translation>
    </message>
    <message>
        <source>OVS ne peut pas écrire dans son dossier de jeu « %1 ».</source>
        <translation>OVS cannot write to its game folder “%1”.</translation>
    </message>
    <message>
        <source>Rendez-le accessible en écriture</source>
        <translation>Make it writable</translation>
    </message>
    <message>
        <source>Le dossier de jeu « %1 » ne peut pas être créé : un fichier porte déjà ce nom.</source>
        <translation>The game folder “%1” cannot be created: a file already has that name.</translation>
    </message>
    <message>
        <source>Déplacez ou renommez ce fichier</source>
        <translation>Move or rename that file</translation>
    </message>
    <message>
        <source>Le dossier de jeu « %1 » ne peut pas être créé.</source>
        <translation>The game folder “%1” cannot be created.</translation>
    </message>
    <message>
        <source>Vérifiez que vous pouvez écrire dans le dossier qui doit le contenir</source>
        <translation>Check that you can write to the folder that should hold it</translation>
    </message>
    <message>
        <source>Le nom du dossier « %1 » n&apos;est pas écrit en UTF-8 : OVS ne peut pas y retrouver ses fichiers.</source>
        <translation>The name of the folder “%1” is not written in UTF-8: OVS cannot find its files there.</translation>
    </message>
    <message>
        <source>Donnez-lui, ainsi qu&apos;aux dossiers qui le contiennent, un nom en UTF-8 (ou déplacez le jeu dans un tel dossier)</source>
        <translation>Give it and the folders that contain it names in UTF-8 (or move the game to such a folder)</translation>
    </message>
</context>
<context>
    <name>ovs::InstanceLock</name>
    <message>
        <source>OVS est déjà lancé sur ce dossier de jeu (%1). Revenez à la fenêtre du jeu ouvert : deux parties à la fois mêleraient leurs sauvegardes.</source>
        <translation>OVS is already running on this game folder (%1). Go back to the open game&apos;s window: two games at once would mix up their saves.</translation>
    </message>
</context>
<context>
    <name>ovs::JumperPanel</name>
    <message>
        <source>Jumper n°1</source>
        <translation>Jumper no. 1</translation>
    </message>
    <message>
        <source>test ajout stock </source>
        <translation>test add stock </translation>
    </message>
</context>
<context>
    <name>ovs::KitArt</name>
    <message>
        <source>%1 mesure %2 x %3, le jeu le dessine en %4 x %5 : une image simple le remplace</source>
        <translation>%1 is %2 x %3 but the game draws it at %4 x %5: a plain picture is shown instead</translation>
    </message>
</context>
<context>
    <name>ovs::MkDir</name>
    <message>
        <source>Erreur d&apos;accès au chemin/fichier</source>
        <translation>Path/file access error</translation>
    </message>
    <message>
        <source>MkDir Error!</source>
        <translation>Folder creation error!</translation>
    </message>
    <message>
        <source>La fonction MkDir a raté!</source>
        <translation>The folder could not be created!</translation>
    </message>
</context>
<context>
    <name>ovs::NewPlayer</name>
    <message>
        <source>Nouveau joueur</source>
        <translation>New player</translation>
    </message>
    <message>
        <source>Indiquer le nom du joueur :</source>
        <translation>Enter the player&apos;s name:</translation>
    </message>
    <message>
        <source> Le joueur « %1 » n&apos;a pas été créé.</source>
        <translation> The player “%1” was not created.</translation>
    </message>
    <message>
        <source>Le catalogue des améliorations (Save\amelio.ovss) est endommagé.</source>
        <translation>The upgrade catalogue (Save\amelio.ovss) is damaged.</translation>
    </message>
    <message>
        <source>Le dossier Save ne peut pas être écrit.</source>
        <translation>The Save folder cannot be written to.</translation>
    </message>
    <message>
        <source>Les sauvegardes du joueur n&apos;ont pas pu être écrites dans le dossier Save.</source>
        <translation>The player&apos;s saves could not be written to the Save folder.</translation>
    </message>
    <message>
        <source>La liste des joueurs (Save\ListPlayer.ovspl) ne peut pas être écrite.</source>
        <translation>The list of players (Save\ListPlayer.ovspl) cannot be written.</translation>
    </message>
</context>
<context>
    <name>ovs::OvsPlanet</name>
    <message>
        <source>Inconnu</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>ovs::PlayerLaunch</name>
    <message>
        <source>Le joueur « %1 » de la liste (Save\ListPlayer.ovspl) ne peut pas être lancé. %2</source>
        <translation>The player “%1” of the list (Save\ListPlayer.ovspl) cannot be started. %2</translation>
    </message>
    <message>
        <source>Joueur non valide</source>
        <translation>Invalid player</translation>
    </message>
    <message>
        <source>Chargement Echoué</source>
        <translation>Loading failed</translation>
    </message>
    <message>
        <source>Error : Module Load</source>
        <translation>Module loading error</translation>
    </message>
    <message>
        <source>Son dossier de sauvegardes (Save\%1) est un lien vers un dossier hors du jeu : le jeu n&apos;y lit et n&apos;y écrit rien.</source>
        <translation>Its save folder (Save\%1) is a link to a folder outside the game: the game neither reads nor writes anything there.</translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être sauvegardée : le disque est peut-être plein, ou le dossier du jeu protégé en écriture. Les sauvegardes précédentes de « %1 » sont gardées telles quelles.

Si vous quittez quand même, ce qui s&apos;est passé depuis la dernière sauvegarde sera perdu. Vous pouvez aussi revenir au jeu, libérer de la place, puis quitter à nouveau.</source>
        <translation>The game could not be saved: the disk may be full, or the game folder write-protected. The previous saves of “%1” are kept as they were.

If you quit anyway, what happened since the last save will be lost. You can also go back to the game, free some space, then quit again.</translation>
    </message>
    <message>
        <source>Échec de la sauvegarde</source>
        <translation>Saving failed</translation>
    </message>
</context>
<context>
    <name>ovs::PowerLogic</name>
    <message>
        <source>Energie faible</source>
        <translation>Low energy</translation>
    </message>
    <message>
        <source>Energie critique</source>
        <translation>Critical energy</translation>
    </message>
    <message>
        <source>Energie Utilisée : </source>
        <translation>Energy used: </translation>
    </message>
    <message>
        <source>Energie Disponible : </source>
        <translation>Energy available: </translation>
    </message>
    <message>
        <source>[ENERGIE] ALERTE FAIBLE NIVEAU D&apos;ENERGIE, ARRET AUTO DES SYSTEMES SECONDAIRE</source>
        <translation>[ENERGY] LOW ENERGY ALERT, AUTOMATIC SHUTDOWN OF THE SECONDARY SYSTEMS</translation>
    </message>
    <message>
        <source>[ENERGIE] ALERTE NIVEAU D&apos;ENERGIE CRITIQUE, ARRET AUTO DES SYSTEMES PRIMAIRE</source>
        <translation>[ENERGY] CRITICAL ENERGY ALERT, AUTOMATIC SHUTDOWN OF THE PRIMARY SYSTEMS</translation>
    </message>
    <message>
        <source>[ENERGIE] MISE EN MARCHE DES SYSTEMES SECONDAIRE</source>
        <translation>[ENERGY] SECONDARY SYSTEMS STARTING</translation>
    </message>
    <message>
        <source>[ENERGIE] MISE EN MARCHE DES SYSTEMES PRIMAIRE</source>
        <translation>[ENERGY] PRIMARY SYSTEMS STARTING</translation>
    </message>
</context>
<context>
    <name>ovs::PowerPlantPanel</name>
    <message>
        <source>Energie Cité</source>
        <translation>City Power</translation>
    </message>
    <message>
        <source>Energie Demandé :</source>
        <translation>Energy demand:</translation>
    </message>
</context>
<context>
    <name>ovs::QtDialogs</name>
    <message>
        <source>Quitter quand même</source>
        <translation>Quit anyway</translation>
    </message>
    <message>
        <source>Revenir au jeu</source>
        <translation>Back to the game</translation>
    </message>
</context>
<context>
    <name>ovs::RecordFile</name>
    <message>
        <source>Fichier de sauvegarde corompu, le joueur se voie réinitialisé sa sauvegarde !</source>
        <translation>This save file is corrupted: the player&apos;s save has been reset!</translation>
    </message>
    <message>
        <source>Erreur Load City</source>
        <translation>Error loading the city</translation>
    </message>
    <message>
        <source>Erreur Load Jumpers</source>
        <translation>Error loading the jumpers</translation>
    </message>
</context>
<context>
    <name>ovs::ResearchPanel</name>
    <message>
        <source>Améliorations</source>
        <translation>Upgrades</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>ovs::Roster</name>
    <message>
        <source>Le nom du joueur ne peut pas être vide.</source>
        <translation>The player&apos;s name cannot be empty.</translation>
    </message>
    <message>
        <source>Le nom du joueur ne doit pas dépasser %1 caractères.</source>
        <translation>The player&apos;s name must not be longer than %1 characters.</translation>
    </message>
    <message>
        <source>Le nom du joueur ne peut contenir ni « .. », ni caractère de contrôle, ni aucun des caractères / \ &lt; &gt; : &quot; | ? *</source>
        <translation>The player&apos;s name cannot contain “..”, a control character, or any of the characters / \ &lt; &gt; : &quot; | ? *</translation>
    </message>
    <message>
        <source>Le nom du joueur contient des caractères que le jeu ne sait pas enregistrer.</source>
        <translation>The player&apos;s name contains characters that the game cannot save.</translation>
    </message>
    <message>
        <source>Le joueur « %1 » existe déjà. Choisissez un autre nom.</source>
        <translation>The player “%1” already exists. Choose another name.</translation>
    </message>
    <message>
        <source>Le nom « %1 » est déjà pris par un fichier ou un dossier du dossier Save. Choisissez un autre nom.</source>
        <translation>The name “%1” is already taken by a file or folder in the Save folder. Choose another name.</translation>
    </message>
    <message>
        <source>La liste des joueurs est pleine.</source>
        <translation>The list of players is full.</translation>
    </message>
    <message>
        <source>Error load player</source>
        <translation>Error loading player</translation>
    </message>
    <message>
        <source>Le joueur « %1 », plus haut dans la liste, porte déjà ce nom aux majuscules ou aux accents près : les deux partageraient les mêmes sauvegardes.</source>
        <translation>The player “%1”, higher up in the list, already has this name but for capitals or accents: the two would share the same saves.</translation>
    </message>
    <message>
        <source>Le nom du joueur ne peut contenir ni espace insécable, ni trait d&apos;union conditionnel, ni aucun autre caractère invisible.</source>
        <translation>The player&apos;s name cannot contain a non-breaking space, a soft hyphen or any other invisible character.</translation>
    </message>
</context>
<context>
    <name>ovs::ScriptPlay</name>
    <message>
        <source>wait attend un nombre de millisecondes, au plus %1 (3 jours)</source>
        <translation>wait needs a number of milliseconds, at most %1 (3 days)</translation>
    </message>
    <message>
        <source>key attend une touche (un nom ou # et son code), ou des touches jointes par +</source>
        <translation>key needs one key (a name or #scan code), or keys joined by +</translation>
    </message>
    <message>
        <source>touche inconnue %1</source>
        <translation>unknown key %1</translation>
    </message>
    <message>
        <source>%1 attend un contrôle, et peut-être X Y</source>
        <translation>%1 needs a control, and maybe X Y</translation>
    </message>
    <message>
        <source>X et Y doivent être des nombres</source>
        <translation>X and Y must be numbers</translation>
    </message>
    <message>
        <source>drag attend un contrôle et X1 Y1 X2 Y2</source>
        <translation>drag needs a control and X1 Y1 X2 Y2</translation>
    </message>
    <message>
        <source>X1 Y1 X2 Y2 doivent être des nombres</source>
        <translation>X1 Y1 X2 Y2 must be numbers</translation>
    </message>
    <message>
        <source>select attend un contrôle et le texte d&apos;une ligne</source>
        <translation>select needs a control and the text of a line</translation>
    </message>
    <message>
        <source>answer attend OK, Cancel ou un texte</source>
        <translation>answer needs OK, Cancel or a text</translation>
    </message>
    <message>
        <source>%1 attend un fichier</source>
        <translation>%1 needs a file</translation>
    </message>
    <message>
        <source>quit ne prend rien de plus</source>
        <translation>quit takes nothing more</translation>
    </message>
    <message>
        <source>commande inconnue %1</source>
        <translation>unknown command %1</translation>
    </message>
    <message>
        <source>script, ligne %1 : %2</source>
        <translation>script line %1: %2</translation>
    </message>
    <message>
        <source>script : %1</source>
        <translation>script: %1</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier ordinaire</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 dépasse %2 octets</source>
        <translation>%1 is larger than %2 bytes</translation>
    </message>
    <message>
        <source>impossible de lire %1</source>
        <translation>cannot read %1</translation>
    </message>
</context>
<context>
    <name>ovs::ScriptRunner</name>
    <message>
        <source>aucune fenêtre à photographier</source>
        <translation>no window to take a picture of</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire %1</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>il n&apos;y a pas de journal avant l&apos;écran principal</source>
        <translation>there is no event log before the main screen</translation>
    </message>
    <message>
        <source>contrôle inconnu %1</source>
        <translation>unknown control %1</translation>
    </message>
    <message>
        <source>le contrôle %1 n&apos;est pas affiché</source>
        <translation>the control %1 is not showing</translation>
    </message>
    <message>
        <source>%1 %2 est hors de &quot;%3&quot; (%4 x %5 pixels)</source>
        <translation>%1 %2 is outside &quot;%3&quot; (%4 x %5 pixels)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; n&apos;est pas une liste</source>
        <translation>&quot;%1&quot; is not a list</translation>
    </message>
    <message>
        <source>aucune ligne %1 dans &quot;%2&quot;</source>
        <translation>no line %1 in &quot;%2&quot;</translation>
    </message>
    <message>
        <source>aucun écran avec un bouton Quitter n&apos;est affiché</source>
        <translation>no screen with a Quit button is showing</translation>
    </message>
    <message>
        <source>une boîte de message sans réponse du script : &quot;%1&quot;</source>
        <translation>a message box the script did not answer: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>une boîte de message (&quot;%1&quot;) se répond par OK, Cancel ou l&apos;un de ses boutons</source>
        <translation>a message box (&quot;%1&quot;) takes OK, Cancel or one of its buttons</translation>
    </message>
    <message>
        <source>une demande de saisie sans réponse du script : &quot;%1&quot;</source>
        <translation>a prompt the script did not answer: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ovs::SelfDestructConsole</name>
    <message>
        <source>SELF - DESTRUCT MALUFUNCTION</source>
        <translation>SELF-DESTRUCT MALFUNCTION</translation>
    </message>
    <message>
        <source>ERROR CODE : SELF DESTRUCT LOCKED</source>
        <translation>ERROR CODE: SELF-DESTRUCT LOCKED</translation>
    </message>
    <message>
        <source>/!\ INVALIDE TIME FORMAT /!\</source>
        <translation>/!\ INVALID TIME FORMAT /!\</translation>
    </message>
    <message>
        <source>- : SELF DESTRUCT ACTIVED : -</source>
        <translation>- : SELF-DESTRUCT ACTIVATED : -</translation>
    </message>
    <message>
        <source>ENGAGER</source>
        <translation>ARM</translation>
    </message>
    <message>
        <source>LANCER</source>
        <translation>START</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>ovs::StockListLogic</name>
    <message>
        <source>Soldat OBV</source>
        <translation>OBV soldier</translation>
    </message>
    <message>
        <source>Pilote</source>
        <translation>Pilot</translation>
    </message>
</context>
<context>
    <name>ovs::SystemControl</name>
    <message>
        <source>DEMANDE : %1</source>
        <translation>DEMAND: %1</translation>
    </message>
</context>
<context>
    <name>ovs::Version</name>
    <message>
        <source>ORBALUNE VELMORIS SIMULATION : BETA TEST n°%1</source>
        <translation>ORBALUNE VELMORIS SIMULATION: BETA TEST No. %1</translation>
    </message>
</context>
<context>
    <name>ovs::ZarudizGenerator</name>
    <message>
        <source>Générateur modifier à une puissance nominal de </source>
        <translation>Generator output set to</translation>
    </message>
</context>
<context>
    <name>ovs::frmDemo</name>
    <message>
        <source>OVS:Le Jeu</source>
        <translation>OVS: The Game</translation>
    </message>
    <message>
        <source>Salle de l&apos;Orbalune</source>
        <translation>OrbaLune Room</translation>
    </message>
    <message>
        <source>Énergie de la cité</source>
        <translation>City Power</translation>
    </message>
    <message>
        <source>Régulation des stocks</source>
        <translation>Stock Regulation</translation>
    </message>
    <message>
        <source>Hangar des Rerava Vodudi</source>
        <translation>Rerava Vodudi Hangar</translation>
    </message>
    <message>
        <source>Améliorations</source>
        <translation>Upgrades</translation>
    </message>
    <message>
        <source>Bientot ...</source>
        <translation>Coming soon...</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>Gestion Stock</source>
        <translation>Stores</translation>
    </message>
    <message>
        <source>Auto-Destruct</source>
        <translation>Self-Destruct</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Configuration Son</source>
        <translation>Sound Settings</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Générateur Information</source>
        <translation>Generator Information</translation>
    </message>
    <message>
        <source>Energie Disponible : </source>
        <translation>Energy available: </translation>
    </message>
    <message>
        <source>Energie Utilisée : </source>
        <translation>Energy used: </translation>
    </message>
</context>
<context>
    <name>ovs::frmSplash</name>
    <message>
        <source>OVS : Chargement</source>
        <translation>OVS: Loading</translation>
    </message>
    <message>
        <source>Chargement en cours : </source>
        <translation>Loading: </translation>
    </message>
    <message>
        <source>Chargement des fichiers textures ...</source>
        <translation>Loading the texture files...</translation>
    </message>
    <message>
        <source>Vous avez décidez de lancer la Orbalune en rendu logiciel ou le directX n&apos;as pu s&apos;initialisé !</source>
        <translation>You chose to run the OrbaLune with the software renderer, or DirectX could not start!</translation>
    </message>
    <message>
        <source>Erreur d&apos;initialisation DirectX !</source>
        <translation>DirectX start-up error!</translation>
    </message>
    <message>
        <source>Attention vous avez choisi de ne pas changer votre résolution, des bugs graphiques pouront survenir pendant le jeu!</source>
        <translation>Warning: you chose not to change your resolution; graphical glitches may occur during the game!</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>Lancement du programme</source>
        <translation>Starting the program</translation>
    </message>
    <message>
        <source>Initialisation des animations ...</source>
        <translation>Preparing the animations...</translation>
    </message>
    <message>
        <source>Lancement DirectX (Direct3D)</source>
        <translation>Starting DirectX (Direct3D)</translation>
    </message>
    <message>
        <source>Lancement DirectX (DirectInput)</source>
        <translation>Starting DirectX (DirectInput)</translation>
    </message>
    <message>
        <source>Lancement des controles utilisateur</source>
        <translation>Starting the user controls</translation>
    </message>
    <message>
        <source>Lancement de l&apos;énérgie cité ...</source>
        <translation>Starting the city&apos;s power...</translation>
    </message>
    <message>
        <source>... Lancement terminé, effectué avec succes !</source>
        <translation>... Start-up complete, all systems go!</translation>
    </message>
</context>
</TS>
