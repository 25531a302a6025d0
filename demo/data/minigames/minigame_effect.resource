<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The victory effect every minigame shows when it is won: a burst of stars and a banner,
	     both finite, so the game waits for them before it closes. The code places the effect
	     118 left of the screen's middle, so its content stands 118 right of its origin. The
	     banner's white words read on a dark ground of their own, whatever the game shows; the
	     stars burst above it, clear of the words, and fall behind it. -->
	<resource name="minigame_effect" type="scene_resource">
		<psystem name="stars" particles="victory_stars" local="1 0 0 0 1 0 0 0 1 118 80 5"/>
		<text name="banner" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 118 0 0" text_id="victory_text" font_id="1" alignment="cc" motion="m_fade_in">
			<add_motion name="appear" first="0" last="1" length="0.5"/>
			<geometry name="ground" model="mg_description_plate" local="1.2 0 0 0 1.6 0 0 0 1 0 0 1"/>
		</text>
	</resource>
</resources>
